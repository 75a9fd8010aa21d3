// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typography.h"

#include "check/lengthcount.h"
#include "check/stylerules.h"

namespace {

constexpr QChar NoBreakSpace = u'\u00A0';

bool isSentenceEnd(QChar ch)
{
    static const QString ends = QStringLiteral(".!?\u3002\uFF01\uFF1F\uFF1A\u2026\"\u201D\u2019)\uFF09\u300D\u300F");
    return ends.contains(ch);
}

bool isDigit(QChar ch)
{
    return ch.isDigit();
}

// The punctuation that the language's sheet sets after a no-break space (French : ; ? !),
// where a space or the end follows.
bool isSpacedAfterNoBreak(int language, QChar ch)
{
    return styleSheetOf(language).spacedBefore.contains(ch);
}

bool closesUp(int language, QChar ch)
{
    if (ch == u',' || ch == u'.')
        return true;
    return (ch == u';' || ch == u':') && !isSpacedAfterNoBreak(language, ch);
}

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

// [from, to) with the word on either side, for a message: "found ,", "Voici :".
QString around(QStringView text, qsizetype from, qsizetype to)
{
    constexpr qsizetype Most = 12;
    auto isGap = [](QChar ch) { return ch == u' ' || ch == u'\u00A0'; };
    qsizetype start = from;
    while (start > 0 && isGap(text[start - 1]))
        --start;
    while (start > 0 && !isGap(text[start - 1]) && from - start < Most)
        --start;
    qsizetype end = to;
    while (end < text.size() && isGap(text[end]) && to > from && isGap(text[to - 1]))
        ++end;
    while (end < text.size() && !isGap(text[end]) && end - to < Most)
        ++end;
    return quoted(text.mid(start, end - start));
}

class LineScan
{
public:
    LineScan(const AbstractLine &line, QList<CheckFinding> &findings, QList<TextChange> &joining)
        : m_line(line)
        , m_text(line.text)
        , m_findings(findings)
        , m_joining(joining)
    {
    }

    void run()
    {
        qsizetype i = 0;
        while (i < m_text.size() && m_text[i] == u' ')
            ++i; // the paragraph's indent is never a finding
        for (; i < m_text.size(); ++i) {
            if (m_text[i] == u' ') {
                qsizetype end = i;
                while (end < m_text.size() && m_text[end] == u' ')
                    ++end;
                spaces(i, end);
                i = end - 1;
            } else {
                punctuation(i);
            }
        }
    }

private:
    QChar at(qsizetype i) const { return i >= 0 && i < m_text.size() ? m_text[i] : QChar(); }

    void add(FindingKind kind, const QString &message, qsizetype from, qsizetype length, QList<TextChange> fixes)
    {
        CheckFinding finding;
        finding.language = m_line.language;
        finding.kind = kind;
        finding.message = message;
        finding.position = m_line.position + int(from);
        finding.length = int(length);
        finding.fixes = std::move(fixes);
        m_findings += finding;
    }

    TextChange change(qsizetype from, qsizetype length, const QString &replacement) const
    {
        return {m_line.position + int(from), int(length), replacement};
    }

    // A run of spaces [from, end) after the indent.
    void spaces(qsizetype from, qsizetype end)
    {
        const QChar left = at(from - 1);
        const QChar right = at(end);
        const qsizetype count = end - from;
        if (right.isNull()) {
            m_joining += change(from, count, {});
        } else if (isDigit(left) && isDigit(right)) {
            // "1 000" and the like: spaces between digits are the writer's.
        } else if (isCjkText(left) || isCjkText(right)) {
            if (isSentenceEnd(left))
                m_joining += change(from, count, {});
            else
                add(FindingKind::Spacing,
                    QStringLiteral("space next to Chinese or Japanese text: %1").arg(around(m_text, from, end)), from,
                    count, {change(from, count, {})});
        } else if (closesUp(m_line.language, right) && !(right == u'.' && at(end + 1) == u'.')
                   && !(isDigit(left) && isDigit(at(end + 1)))) {
            add(FindingKind::Spacing,
                QStringLiteral("space before \"%1\": %2").arg(right).arg(around(m_text, from, end + 1)), from, count,
                {change(from, count, {})});
        } else if (isSpacedAfterNoBreak(m_line.language, right) && endsWord(end + 1)) {
            add(FindingKind::Spacing,
                QStringLiteral("no-break space before \"%1\": %2").arg(right).arg(around(m_text, from, end + 1)), from,
                count, {change(from, count, QString(NoBreakSpace))});
        } else if (count >= 2) {
            if (isSentenceEnd(left))
                m_joining += change(from, count, QStringLiteral(" "));
            else
                add(FindingKind::Spacing, QStringLiteral("two spaces in a row: %1").arg(around(m_text, from, end)),
                    from, count, {change(from, count, QStringLiteral(" "))});
        }
    }

    // Whether position i is the end of the line or a space: where French spacing applies.
    bool endsWord(qsizetype i) const { return i >= m_text.size() || m_text[i] == u' ' || m_text[i] == NoBreakSpace; }

    void punctuation(qsizetype i)
    {
        const QChar ch = m_text[i];
        if (isSpacedAfterNoBreak(m_line.language, ch) && isWordCharacter(at(i - 1)) && endsWord(i + 1)) {
            add(FindingKind::Spacing,
                QStringLiteral("no-break space before \"%1\": %2").arg(ch).arg(around(m_text, i, i + 1)), i, 1,
                {change(i, 0, QString(NoBreakSpace))});
            return;
        }
        static const QString ascii = QStringLiteral(",.;:?!()");
        static const QString fullWidth = QStringLiteral("\uFF0C\u3002\uFF1B\uFF1A\uFF1F\uFF01\uFF08\uFF09");
        const qsizetype kind = ascii.indexOf(ch);
        if (kind < 0 || !isCjkText(nearest(i, -1)) || !isCjkText(nearest(i, +1)))
            return;
        add(FindingKind::Punctuation,
            QStringLiteral("ASCII \"%1\" between Chinese or Japanese characters, \"%2\" fits: %3")
                .arg(ch)
                .arg(fullWidth[kind])
                .arg(around(m_text, i, i + 1)),
            i, 1, {});
    }

    // The nearest character that is not a space, looking in `step`'s direction.
    QChar nearest(qsizetype i, int step) const
    {
        for (i += step; at(i) == u' '; i += step) { }
        return at(i);
    }

    const AbstractLine &m_line;
    QStringView m_text;
    QList<CheckFinding> &m_findings;
    QList<TextChange> &m_joining;
};

} // namespace

void findTypography(const AbstractLine &line, QList<CheckFinding> &findings, QList<TextChange> &joining)
{
    LineScan(line, findings, joining).run();
    // House style: suggestions only, since a journal may ask for another.
    for (const StyleHit &hit : findStyleHits(styleSheetOf(line.language), line.text, StyleScope::Abstract)) {
        CheckFinding finding;
        finding.language = line.language;
        finding.kind = FindingKind::Style;
        finding.message = hit.message;
        finding.position = line.position + int(hit.position);
        finding.length = int(hit.length);
        findings += finding;
    }
}
