// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/typography.h"

#include "check/lengthcount.h"
#include "check/stylerules.h"
#include "data/languagetable.h"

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

bool isCjkLanguage(int language)
{
    return isDoubleByte(LanguageTable[language].charset);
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
        if (isCjkLanguage(m_line.language))
            cjkParagraph();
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
            cjkSpaces(from, end);
        } else if (closesUp(m_line.language, right) && !(right == u'.' && at(end + 1) == u'.')
                   && !(isDigit(left) && isDigit(at(end + 1)))) {
            spaceBeforePunctuation(from, end);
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

    // Spaces next to Chinese or Japanese text. Between two CJK characters, or beside
    // full-width punctuation, which holds its own space, they go. Between CJK text and Latin
    // text or digits they are a writer's choice of style: pointed at, never removed.
    void cjkSpaces(qsizetype from, qsizetype end)
    {
        const QChar left = at(from - 1);
        const QChar right = at(end);
        const qsizetype count = end - from;
        if (isSentenceEnd(left) && isCjkText(left)) {
            m_joining += change(from, count, {});
        } else if ((isCjkText(left) && isCjkText(right)) || (isCjkText(left) && !isCjkCharacter(left))
                   || (isCjkText(right) && !isCjkCharacter(right))) {
            add(FindingKind::Spacing,
                QStringLiteral("space next to Chinese or Japanese text: %1").arg(around(m_text, from, end)), from,
                count, {change(from, count, {})});
        } else {
            add(FindingKind::Spacing,
                QStringLiteral("space between Chinese or Japanese text and Latin text or digits, a choice of "
                               "style: %1")
                    .arg(around(m_text, from, end)),
                from, count, {});
        }
    }

    // Spaces before , . ; : that close up to the word before. A full stop before a letter or
    // a digit starts a number or a file name (".12", ".csv"); a colon between numbers is a
    // ratio ("1 : 3"); a mark glued to the next word may be something else: a suggestion.
    void spaceBeforePunctuation(qsizetype from, qsizetype end)
    {
        const QChar right = at(end);
        const QChar after = at(end + 1);
        const qsizetype count = end - from;
        if (right == u'.' && isWordCharacter(after))
            return;
        if (right == u':' && isDigit(at(from - 1)) && isDigit(nearest(end, +1)))
            return;
        const QString message = QStringLiteral("space before \"%1\": %2").arg(right).arg(around(m_text, from, end + 1));
        if (isWordCharacter(after))
            add(FindingKind::Spacing, message, from, count, {});
        else
            add(FindingKind::Spacing, message, from, count, {change(from, count, {})});
    }

    // Whether position i is the end of the line or a space: where French spacing applies.
    bool endsWord(qsizetype i) const { return i >= m_text.size() || m_text[i] == u' ' || m_text[i] == NoBreakSpace; }

    void punctuation(qsizetype i)
    {
        const QChar ch = m_text[i];
        if (isSpacedAfterNoBreak(m_line.language, ch) && isWordCharacter(at(i - 1)) && endsWord(i + 1)) {
            // A mark glued to its word may belong to a name ("Yahoo! Finance"): a suggestion.
            add(FindingKind::Spacing,
                QStringLiteral("no-break space before \"%1\": %2").arg(ch).arg(around(m_text, i, i + 1)), i, 1, {});
            return;
        }
        if ((ch == u'.' || ch == u'\u3002') && QStringView(u"?!\uFF1F\uFF01").contains(at(i - 1))
            && at(i + 1) != u'.') {
            add(FindingKind::Punctuation,
                QStringLiteral("a full stop after \"%1\": %2").arg(at(i - 1)).arg(around(m_text, i - 1, i + 1)), i, 1,
                {change(i, 1, {})});
            return;
        }
        if (ch == u'?' && isWordCharacter(at(i - 1)) && isWordCharacter(at(i + 1)) && !inAddress(i)) {
            add(FindingKind::Punctuation,
                QStringLiteral("\"?\" inside a word, a character the code page could not hold?: %1")
                    .arg(around(m_text, i, i + 1)),
                i, 1, {});
            return;
        }
        static const QString ascii = QStringLiteral(",.;:?!()");
        static const QString fullWidth = QStringLiteral("\uFF0C\u3002\uFF1B\uFF1A\uFF1F\uFF01\uFF08\uFF09");
        const qsizetype kind = ascii.indexOf(ch);
        if (kind < 0)
            return;
        // Made only for a finding: most marks of a long text are none.
        const auto message = [&] {
            return QStringLiteral("ASCII \"%1\" beside Chinese or Japanese text, \"%2\" fits: %3")
                .arg(ch)
                .arg(fullWidth[kind])
                .arg(around(m_text, i, i + 1));
        };
        if (isCjkCharacter(at(i - 1)) && isCjkCharacter(at(i + 1)) && kind < 4) {
            // Between two CJK characters , . ; : are always the full-width marks.
            add(FindingKind::Punctuation, message(), i, 1, {change(i, 1, QString(fullWidth[kind]))});
            return;
        }
        const QChar before = nearest(i, -1);
        const QChar after = nearest(i, +1);
        bool beside = isCjkText(before) && isCjkText(after);
        if (isCjkLanguage(m_line.language) && !(isDigit(before) && isDigit(after))) {
            // Beside a digit, a Latin word or a unit: "提高10%,夏季", "指数(NDVI)和", and a
            // paragraph that ends in an ASCII full stop.
            if (ch == u'.')
                beside = after.isNull() || isCjkText(after);
            else if (ch == u'(')
                beside = isCjkText(before) || isCjkText(after);
            else
                beside = beside || isCjkText(before) || isCjkText(after);
        }
        if (beside)
            add(FindingKind::Punctuation,
                ch == u'?' && isCjkCharacter(at(i - 1)) && isCjkCharacter(at(i + 1))
                    ? message() + QStringLiteral(", unless it stands for a character the code page could not hold")
                    : message(),
                i, 1, {});
    }

    // What only a whole Chinese or Japanese paragraph shows: brackets of two widths, two
    // forms of one mark side by side, doubled marks, full-width digits and Latin letters.
    void cjkParagraph()
    {
        QList<qsizetype> openings;
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QChar ch = m_text[i];
            if (ch == u'(' || ch == u'\uFF08') {
                openings += i;
            } else if ((ch == u')' || ch == u'\uFF09') && !openings.isEmpty()) {
                const qsizetype open = openings.takeLast();
                if ((m_text[open] == u'(') != (ch == u')'))
                    add(FindingKind::Punctuation,
                        QStringLiteral("brackets of two widths: %1").arg(quoted(m_text.mid(open, i + 1 - open))), i, 1,
                        {});
            } else if (QStringView(u"\uFF0C\u3001\u3002\uFF1B\uFF1A").contains(ch) && at(i + 1) == ch) {
                add(FindingKind::Punctuation, QStringLiteral("\"%1\" twice").arg(ch), i + 1, 1, {change(i + 1, 1, {})});
            }
        }
        fullWidthRuns(u'\uFF10', u'\uFF19', QStringLiteral("full-width digits %1: write them half-width"));
        fullWidthRuns(u'\uFF21', u'\uFF3A', QStringLiteral("full-width Latin letters %1: write them half-width"));
        fullWidthRuns(u'\uFF41', u'\uFF5A', QStringLiteral("full-width Latin letters %1: write them half-width"));
        mixedForms(u'%', u'\uFF05');
        if (m_line.language == Language::Japanese)
            mixedForms(u'\u3001', u'\uFF0C');
    }

    // Each run of characters in [first, last], pointed at with `message`.
    void fullWidthRuns(char16_t first, char16_t last, const QString &message)
    {
        auto within = [&](QChar ch) { return ch.unicode() >= first && ch.unicode() <= last; };
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            if (!within(m_text[i]))
                continue;
            qsizetype end = i;
            while (within(at(end)))
                ++end;
            add(FindingKind::Punctuation, message.arg(quoted(m_text.mid(i, end - i))), i, end - i, {});
            i = end;
        }
    }

    // Where a paragraph writes one mark in two forms (% and ％, 、 and ，), the rarer form
    // is pointed at; on a tie, the second.
    void mixedForms(QChar one, QChar other)
    {
        const qsizetype ones = m_text.count(one);
        const qsizetype others = m_text.count(other);
        if (ones == 0 || others == 0)
            return;
        const QChar rarer = ones < others ? one : other;
        const QChar usual = rarer == one ? other : one;
        for (qsizetype i = 0; i < m_text.size(); ++i)
            if (m_text[i] == rarer)
                add(FindingKind::Punctuation,
                    QStringLiteral("\"%1\" beside \"%2\" in one paragraph: %3")
                        .arg(rarer, usual, around(m_text, i, i + 1)),
                    i, 1, {});
    }

    // Whether position i lies in a web address or a query: "example.org/a?b=c".
    bool inAddress(qsizetype i) const
    {
        qsizetype start = i;
        while (start > 0 && !m_text[start - 1].isSpace())
            --start;
        qsizetype end = i;
        while (end < m_text.size() && !m_text[end].isSpace())
            ++end;
        const QStringView run = m_text.mid(start, end - start);
        return run.contains(u'/') || run.contains(u'=') || run.contains(u'@');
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
