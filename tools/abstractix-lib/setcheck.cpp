// SPDX-License-Identifier: GPL-3.0-or-later
#include "setcheck.h"

#include "data/state.h"

#include <QFileInfo>

namespace {

using Kind = PatternElement::Kind;

QString shortName(const QString &file)
{
    return QFileInfo(file).fileName();
}

// Messages take all their arguments in one pass, so a '%' in a file name stays as it is.
QString num(size_t n)
{
    return QString::number(n);
}

void compareQuestion(const LibraryOutline &ref, const LibraryOutline &other, size_t q, Findings &findings)
{
    const QuestionOutline &a = ref.questions[q];
    const QuestionOutline &b = other.questions[q];
    const QString where = QStringLiteral("%1 (line %2)").arg(shortName(ref.file), num(a.line));
    if (a.sampleLines.size() != b.sampleLines.size())
        findings.push_back({other.file, b.line,
                            QStringLiteral("question %1 has %2 samples, but %3 has %4")
                                .arg(num(q + 1), num(b.sampleLines.size()), where, num(a.sampleLines.size()))});
    if (a.patterns.size() != b.patterns.size())
        findings.push_back({other.file, b.line,
                            QStringLiteral("question %1 has %2 patterns, but %3 has %4")
                                .arg(num(q + 1), num(b.patterns.size()), where, num(a.patterns.size()))});
    for (size_t p = 0; p < std::min(a.patterns.size(), b.patterns.size()); ++p) {
        const auto shapeA = a.patterns[p].shape();
        const auto shapeB = b.patterns[p].shape();
        if (shapeA != shapeB)
            findings.push_back({other.file, b.patterns[p].line,
                                QStringLiteral("pattern %1 of question %2 has %3, but in %4 line %5 it has %6")
                                    .arg(num(p + 1), num(q + 1), describeShape(shapeB), shortName(ref.file),
                                         num(a.patterns[p].line), describeShape(shapeA))});
    }
}

void compareLibraries(const LibraryOutline &ref, const LibraryOutline &other, Findings &findings)
{
    if (ref.questions.size() != other.questions.size())
        findings.push_back({other.file, 1,
                            QStringLiteral("%1 questions, but %2 has %3")
                                .arg(num(other.questions.size()), shortName(ref.file), num(ref.questions.size()))});
    for (size_t q = 0; q < std::min(ref.questions.size(), other.questions.size()); ++q)
        compareQuestion(ref, other, q, findings);
}

const PatternOutline *patternAt(const LibraryOutline &library, size_t q, size_t p)
{
    if (q >= library.questions.size() || p >= library.questions[q].patterns.size())
        return nullptr;
    return &library.questions[q].patterns[p];
}

// The partner that makes the fullest page with `pattern`, another language before the same one.
const PatternOutline *fullestPartner(const std::vector<LibraryOutline> &set, const LibraryOutline &own, size_t q,
                                     size_t p, Kind kind, QString &partnerFile)
{
    const PatternOutline *best = nullptr;
    for (const LibraryOutline &library : set) {
        const PatternOutline *candidate = patternAt(library, q, p);
        if (!candidate)
            continue;
        const bool fuller = !best || candidate->count(kind) > best->count(kind)
                            || (candidate->count(kind) == best->count(kind) && &library != &own);
        if (fuller) {
            best = candidate;
            partnerFile = library.file;
        }
    }
    return best;
}

void checkPage(const std::vector<LibraryOutline> &set, const LibraryOutline &own, size_t q, size_t p, Kind kind,
               Findings &findings)
{
    const int limit = kind == Kind::Blank ? MaxBlanks : MaxCombos;
    const PatternOutline &pattern = own.questions[q].patterns[p];
    if (pattern.count(kind) > limit)
        return; // reported for the pattern alone
    QString partnerFile;
    const PatternOutline *partner = fullestPartner(set, own, q, p, kind, partnerFile);
    const int total = pattern.count(kind) + partner->count(kind);
    if (total <= limit)
        return;
    findings.push_back(
        {own.file, pattern.line,
         QStringLiteral("in two-language mode this pattern and the one of %1 line %2 make a "
                        "page of %3 %4: an answer holds at most %5")
             .arg(shortName(partnerFile), num(partner->line), num(total),
                  kind == Kind::Blank ? QStringLiteral("blanks") : QStringLiteral("choice lists"), num(limit)),
         true});
}

} // namespace

void checkSet(const std::vector<LibraryOutline> &set, Findings &findings)
{
    for (size_t i = 1; i < set.size(); ++i)
        compareLibraries(set.front(), set[i], findings);
    for (const LibraryOutline &library : set)
        for (size_t q = 0; q < library.questions.size(); ++q)
            for (size_t p = 0; p < library.questions[q].patterns.size(); ++p)
                for (Kind kind : {Kind::Blank, Kind::List})
                    checkPage(set, library, q, p, kind, findings);
}
