// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/abbreviations.h"

#include "data/languagetable.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct Paragraphs
{
    int language = -1;
    QList<const AbstractLine *> lines;
};

QList<Paragraphs> paragraphsByLanguage(const QList<AbstractLine> &lines)
{
    QList<Paragraphs> languages;
    for (const AbstractLine &line : lines) {
        if (!isLanguage(line.language) || line.keywords)
            continue;
        auto it = std::find_if(languages.begin(), languages.end(),
                               [&](const Paragraphs &p) { return p.language == line.language; });
        if (it == languages.end()) {
            languages += Paragraphs{line.language, {}};
            it = languages.end() - 1;
        }
        it->lines += &line;
    }
    return languages;
}

CheckFinding placedFinding(int language, FindingKind kind, int position, int length, const QString &message)
{
    CheckFinding finding;
    finding.language = language;
    finding.kind = kind;
    finding.position = position;
    finding.length = length;
    finding.message = message;
    return finding;
}

// A word that stands alone: no letter or digit of a spaced script on either side.
bool standsAlone(QStringView text, qsizetype at, qsizetype length)
{
    const auto joins = [](QChar ch) { return (ch.isLetterOrNumber() && ch.unicode() < 0x2E80) || ch == u'-'; };
    return (at == 0 || !joins(text[at - 1])) && (at + length >= text.size() || !joins(text[at + length]));
}

struct Use
{
    int position = 0; ///< in the editor
};

} // namespace

QList<CheckFinding> checkAbbreviations(const QList<AbstractLine> &lines)
{
    // Two to eight letters or digits in brackets, two or more of them capitals: NDVI, mRNA,
    // COVID-19, ВОЗ.
    static const QRegularExpression definition(
        QStringLiteral("[(\uFF08]((?=(?:[^)\uFF09]*\\p{Lu}){2})[\\p{L}\\d][\\p{L}\\d-]{1,7})[)\uFF09]"));
    QList<CheckFinding> findings;
    for (const Paragraphs &paragraphs : paragraphsByLanguage(lines)) {
        // Each abbreviation's definition, the first only.
        QHash<QString, int> defined; // abbreviation, position of its definition
        QStringList order;
        for (const AbstractLine *line : paragraphs.lines)
            for (auto it = definition.globalMatch(line->text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString abbreviation = match.captured(1);
                if (abbreviation.front().isDigit() || defined.contains(abbreviation))
                    continue;
                defined.insert(abbreviation, line->position + int(match.capturedStart(1)));
                order += abbreviation;
            }
        for (const QString &abbreviation : order) {
            const int definedAt = defined.value(abbreviation);
            int firstUse = -1;
            bool usedAgain = false;
            for (const AbstractLine *line : paragraphs.lines)
                for (qsizetype at = line->text.indexOf(abbreviation); at >= 0;
                     at = line->text.indexOf(abbreviation, at + abbreviation.size())) {
                    const int position = line->position + int(at);
                    if (position == definedAt || !standsAlone(line->text, at, abbreviation.size()))
                        continue;
                    if (position < definedAt && firstUse < 0)
                        firstUse = position;
                    usedAgain = usedAgain || position > definedAt;
                }
            const int length = int(abbreviation.size());
            if (firstUse >= 0)
                findings += placedFinding(paragraphs.language, FindingKind::Abbreviation, firstUse, length,
                                          QStringLiteral("\"%1\" is used before it is defined").arg(abbreviation));
            else if (!usedAgain)
                findings += placedFinding(paragraphs.language, FindingKind::Abbreviation, definedAt, length,
                                          QStringLiteral("\"%1\" is defined but never used again").arg(abbreviation));
        }
    }
    return findings;
}

QList<CheckFinding> checkCitations(const QList<AbstractLine> &lines)
{
    // Numbered marks: [12], [1, 3], [1–3], ［12］; author and year: (Smith et al., 2019),
    // (Smith and Jones 2019), (Müller und Schmidt, 2018), （张三等，2019）.
    static const QRegularExpression citation(
        QStringLiteral("[\\[\uFF3B]\\d{1,3}(?:\\s*[,\u2013\u2014-]\\s*\\d{1,3})*[\\]\uFF3D]"
                       "|[(\uFF08]\\p{Lu}[\\p{L}'\u2019-]+"
                       "(?:\\s*(?:et al\\.?|and|&|und|y|et|\u0438 \u0434\u0440\\.)(?:\\s+\\p{Lu}[\\p{L}'\u2019-]+)?)?"
                       "[,\uFF0C]?\\s*(?:1[89]|20)\\d\\d[a-z]?[)\uFF09]"
                       "|[(\uFF08][\\p{Han}]{1,4}\u7B49?[,\uFF0C]\\s*(?:1[89]|20)\\d\\d[)\uFF09]"));
    QList<CheckFinding> findings;
    for (const Paragraphs &paragraphs : paragraphsByLanguage(lines))
        for (const AbstractLine *line : paragraphs.lines)
            for (auto it = citation.globalMatch(line->text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                findings += placedFinding(paragraphs.language, FindingKind::Citation,
                                          line->position + int(match.capturedStart()), int(match.capturedLength()),
                                          QStringLiteral("reference mark \"%1\": an abstract is read without the "
                                                         "paper's references")
                                              .arg(match.captured()));
            }
    return findings;
}
