// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/abstractcheck.h"

#include "check/grammar.h"
#include "check/headings.h"
#include "check/lengthcount.h"
#include "check/typography.h"
#include "platform/core/languagenames.h"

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

CheckFinding languageFinding(int language, FindingKind kind, const QString &message)
{
    CheckFinding finding;
    finding.language = language;
    finding.kind = kind;
    finding.message = message;
    return finding;
}

void checkKeywords(const AbstractLine &line, const KeywordsRule &rule, QList<CheckFinding> &findings)
{
    const int count = int(keywordsOf(line).size());
    if (count >= rule.minimum && count <= rule.maximum)
        return;
    CheckFinding finding = languageFinding(line.language, FindingKind::Keywords,
                                           QStringLiteral("%1 key %2, %3 to %4 expected")
                                               .arg(count)
                                               .arg(count == 1 ? QStringLiteral("word") : QStringLiteral("words"))
                                               .arg(rule.minimum)
                                               .arg(rule.maximum));
    finding.position = line.position + line.keywordsStart;
    finding.length = int(line.text.size()) - line.keywordsStart;
    findings += finding;
}

TextCounts without(TextCounts counts, const TextCounts &part)
{
    counts.words -= part.words;
    counts.cjkCharacters -= part.cjkCharacters;
    counts.cjkWithoutPunctuation -= part.cjkWithoutPunctuation;
    counts.characters -= part.characters;
    counts.charactersWithoutSpaces -= part.charactersWithoutSpaces;
    return counts;
}

/// The part of a language's text under one heading.
struct Section
{
    QString heading;
    TextCounts counts;
    int position = -1; ///< the heading's, in the editor
    int length = 0;
};

struct LanguageFindings
{
    LanguageLength length;
    QList<CheckFinding> findings;
    QList<TextChange> joining;
    TextCounts headingCounts;
    QList<Section> sections; ///< the first one, without a heading, holds what comes before any
    bool headingsCounted = true;

    /// Counts the text of a line (its key-words line aside) by the headings in it.
    void count(const AbstractLine &line)
    {
        if (sections.isEmpty())
            sections += Section{};
        // The indent and the spaces at the line's end are layout, not characters of the text.
        qsizetype at = 0;
        qsizetype end = line.text.size();
        while (at < end && line.text[at].isSpace())
            ++at;
        while (end > at && line.text[end - 1].isSpace())
            --end;
        const auto add = [&](qsizetype to) {
            const TextCounts counts = countText(QStringView(line.text).mid(at, to - at));
            sections.back().counts += counts;
            length.counts += counts;
            at = to;
        };
        for (const HeadingSpan &heading : findHeadings(line.text)) {
            add(heading.start);
            sections += Section{
                line.text.mid(heading.start, heading.nameLength), {}, line.position + heading.start, heading.length};
            const TextCounts counts = countText(QStringView(line.text).mid(heading.start, heading.length));
            headingCounts += counts;
            length.counts += counts;
            if (headingsCounted)
                sections.back().counts += counts;
            at = heading.start + heading.length;
        }
        add(end);
    }
};

void checkHeadings(const LanguageFindings &l, const JournalProfile &profile, QList<CheckFinding> &findings)
{
    const int language = l.length.language;
    if (profile.headingsRequired && l.sections.size() < 2)
        findings += languageFinding(language, FindingKind::Headings,
                                    QStringLiteral("no headings; %1 asks for a structured abstract")
                                        .arg(profile.name.isEmpty() ? QStringLiteral("the profile") : profile.name));
    for (const HeadingTarget &goal : profile.languages[language].headings) {
        TextCounts counts;
        CheckFinding finding = languageFinding(language, FindingKind::Length, {});
        for (const Section &section : l.sections)
            if (section.heading.compare(goal.heading, Qt::CaseInsensitive) == 0) {
                counts += section.counts;
                if (!finding.hasPlace())
                    finding.position = section.position, finding.length = section.length;
            }
        const int count = goal.target.countOf(language, counts);
        if (goal.target.reached(count))
            continue;
        finding.message = QStringLiteral("%1: %2 %3, target %4")
                              .arg(goal.heading)
                              .arg(count)
                              .arg(unitName(unitOf(goal.target, language), count), describeTarget(goal.target));
        findings += finding;
    }
}

} // namespace

QStringList keywordsOf(const AbstractLine &line)
{
    const QStringView list = QStringView(line.text).mid(line.keywordsStart);
    // Chinese and Japanese separate by ； and 、 (and ， or ;); the word languages by
    // semicolons, or by commas where the list has no semicolon.
    const bool cjk = LanguageTable[line.language].lengthUnit == LengthUnit::Characters;
    const bool commas = !cjk && !list.contains(u';');
    auto separates = [&](qsizetype i) {
        const QChar ch = list[i];
        if (cjk)
            return ch == u'\uFF1B' || ch == u';' || ch == u'\u3001' || ch == u'\uFF0C';
        if (ch == u',')
            // Never inside a name: "2,4-D", "1,25-(OH)2D".
            return commas && !(i > 0 && list[i - 1].isDigit() && i + 1 < list.size() && list[i + 1].isDigit());
        return ch == u';' || ch == u'\uFF1B';
    };
    QStringList words;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= list.size(); ++i) {
        if (i < list.size()) {
            const QChar ch = list[i];
            if (ch == u'(' || ch == u'\uFF08' || ch == u'[')
                ++depth;
            else if ((ch == u')' || ch == u'\uFF09' || ch == u']') && depth > 0)
                --depth;
            if (depth > 0 || !separates(i))
                continue;
        }
        const QString word = list.mid(start, i - start).trimmed().toString();
        if (!word.isEmpty())
            words += word;
        start = i + 1;
    }
    return words;
}

CheckReport checkAbstract(const QList<AbstractLine> &lines, const JournalProfile &profile)
{
    QList<LanguageFindings> languages;
    for (const AbstractLine &line : lines) {
        if (line.language < 0 || line.language >= LanguageCount || line.text.trimmed().isEmpty())
            continue;
        auto it = std::find_if(languages.begin(), languages.end(),
                               [&](const LanguageFindings &l) { return l.length.language == line.language; });
        if (it == languages.end()) {
            languages += LanguageFindings{{line.language, 0, {}, profile.languages[line.language].length},
                                          {},
                                          {},
                                          {},
                                          {},
                                          profile.headingsCounted};
            it = languages.end() - 1;
        }
        findTypography(line, it->findings, it->joining);
        if (line.keywords) {
            checkKeywords(line, profile.keywordsOf(line.language), it->findings);
        } else {
            it->count(line);
            findGrammar(line, it->findings);
        }
    }

    CheckReport report;
    for (LanguageFindings &l : languages) {
        const int language = l.length.language;
        l.length.count = l.length.target.countOf(
            language, l.headingsCounted ? l.length.counts : without(l.length.counts, l.headingCounts));
        report.lengths += l.length;
        if (!l.length.withinTarget())
            report.findings += languageFinding(
                l.length.language, FindingKind::Length,
                QStringLiteral("%1 %2, target %3")
                    .arg(l.length.count)
                    .arg(unitName(unitOf(l.length.target, language), l.length.count), describeTarget(l.length.target)));
        checkHeadings(l, profile, report.findings);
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
