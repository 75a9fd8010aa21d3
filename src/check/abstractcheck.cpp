// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/abstractcheck.h"

#include "check/grammar.h"
#include "check/lengthcount.h"
#include "check/typography.h"
#include "platform/core/languagenames.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// Orders `findings` by `key`, keeping the order of equal keys. The order is worked out on
/// the keys and each finding moves once: a pasted text can bring a hundred thousand
/// findings, and a sort that moved them about would cost more than the check.
template <typename Key> void stableOrderBy(QList<CheckFinding> &findings, Key key)
{
    const auto byKey = [&](const CheckFinding &a, const CheckFinding &b) { return key(a) < key(b); };
    if (std::is_sorted(findings.cbegin(), findings.cend(), byKey))
        return;
    std::vector<std::pair<decltype(key(findings.front())), qsizetype>> order;
    order.reserve(size_t(findings.size()));
    for (qsizetype i = 0; i < findings.size(); ++i)
        order.emplace_back(key(findings[i]), i);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<CheckFinding> ordered;
    ordered.reserve(findings.size());
    for (const auto &entry : order)
        ordered.append(std::move(findings[entry.second]));
    findings = std::move(ordered);
}

constexpr int FewestKeywords = 3;
constexpr int MostKeywords = 8;

QString unitOf(int language, int count)
{
    if (LanguageTable[language].lengthUnit == LengthUnit::Characters)
        return QStringLiteral("characters");
    return count == 1 ? QStringLiteral("word") : QStringLiteral("words");
}

CheckFinding languageFinding(int language, FindingKind kind, const QString &message)
{
    CheckFinding finding;
    finding.language = language;
    finding.kind = kind;
    finding.message = message;
    return finding;
}

void checkKeywords(const AbstractLine &line, QList<CheckFinding> &findings)
{
    const int count = int(keywordsOf(line).size());
    if (count >= FewestKeywords && count <= MostKeywords)
        return;
    CheckFinding finding = languageFinding(line.language, FindingKind::Keywords,
                                           QStringLiteral("%1 key %2, %3 to %4 expected")
                                               .arg(count)
                                               .arg(count == 1 ? QStringLiteral("word") : QStringLiteral("words"))
                                               .arg(FewestKeywords)
                                               .arg(MostKeywords));
    finding.position = line.position + line.keywordsStart;
    finding.length = int(line.text.size()) - line.keywordsStart;
    findings += finding;
}

struct LanguageFindings
{
    LanguageLength length;
    QList<CheckFinding> findings;
    QList<TextChange> joining;
};

} // namespace

QStringList keywordsOf(const AbstractLine &line)
{
    static const QRegularExpression separators(QStringLiteral("[;\uFF1B,\uFF0C\u3001]"));
    QStringList words;
    for (const QString &word : line.text.mid(line.keywordsStart).split(separators))
        if (!word.trimmed().isEmpty())
            words += word.trimmed();
    return words;
}

CheckReport checkAbstract(const QList<AbstractLine> &lines, const Targets &targets)
{
    QList<LanguageFindings> languages;
    for (const AbstractLine &line : lines) {
        if (line.language < 0 || line.language >= LanguageCount || line.text.trimmed().isEmpty())
            continue;
        auto it = std::find_if(languages.begin(), languages.end(),
                               [&](const LanguageFindings &l) { return l.length.language == line.language; });
        if (it == languages.end()) {
            languages += LanguageFindings{{line.language, 0, targets[line.language]}, {}, {}};
            it = languages.end() - 1;
        }
        findTypography(line, it->findings, it->joining);
        if (line.keywords) {
            checkKeywords(line, it->findings);
        } else {
            it->length.count += countLength(line.text);
            findGrammar(line, it->findings);
        }
    }

    CheckReport report;
    for (LanguageFindings &l : languages) {
        report.lengths += l.length;
        if (!l.length.withinTarget())
            report.findings += languageFinding(l.length.language, FindingKind::Length,
                                               QStringLiteral("%1 %2, target %3")
                                                   .arg(l.length.count)
                                                   .arg(unitOf(l.length.language, l.length.count))
                                                   .arg(describeTarget(l.length.target)));
        stableOrderBy(l.findings, [](const CheckFinding &finding) { return finding.position; });
        report.findings += l.findings;
        if (!l.joining.isEmpty()) {
            CheckFinding joined
                = languageFinding(l.length.language, FindingKind::Spacing,
                                  l.joining.size() == 1 ? QStringLiteral("1 spacing fix")
                                                        : QStringLiteral("%1 spacing fixes").arg(l.joining.size()));
            joined.fixes = l.joining;
            report.findings += joined;
        }
    }
    return report;
}

void orderByLanguage(QList<CheckFinding> &findings, const QList<LanguageLength> &lengths)
{
    auto rank = [&](int language) {
        for (qsizetype i = 0; i < lengths.size(); ++i)
            if (lengths[i].language == language)
                return i;
        return lengths.size();
    };
    stableOrderBy(findings, [&](const CheckFinding &finding) { return rank(finding.language); });
}

QString languageName(int language)
{
    return nativeNameOf(language);
}
