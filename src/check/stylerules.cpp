// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/stylerules.h"

#include <algorithm>

namespace {

constexpr QChar NoBreakSpace = u'\u00A0';

bool isAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool isGap(QChar ch)
{
    return ch == u' ' || ch == NoBreakSpace;
}

QString spacingName(SignSpacing spacing)
{
    switch (spacing) {
    case SignSpacing::None:
        return QStringLiteral("no space");
    case SignSpacing::Space:
        return QStringLiteral("a space");
    case SignSpacing::NoBreak:
        return QStringLiteral("a no-break space");
    case SignSpacing::Any:
        break;
    }
    return {};
}

bool spacingFits(SignSpacing spacing, QStringView gap)
{
    switch (spacing) {
    case SignSpacing::Any:
        return true;
    case SignSpacing::None:
        return gap.isEmpty();
    case SignSpacing::Space:
        return gap.size() == 1;
    case SignSpacing::NoBreak:
        return gap == QStringView(u"\u00A0");
    }
    return true;
}

QString separatorName(QChar ch)
{
    if (ch == NoBreakSpace)
        return QStringLiteral("a no-break space");
    if (ch == u' ')
        return QStringLiteral("a space");
    return u'"' + QString(ch) + u'"';
}

class HitFinder
{
public:
    HitFinder(const StyleSheet &sheet, QStringView text, StyleScope scope)
        : m_sheet(sheet)
        , m_text(text)
        , m_scope(scope)
    {
    }

    QList<StyleHit> run()
    {
        minusSigns();
        signSpacing();
        celsius();
        numberSeparators();
        ratios();
        quotes();
        forms();
        if (m_scope != StyleScope::Abstract) {
            symbols();
            spacedPunctuation();
        }
        std::stable_sort(m_hits.begin(), m_hits.end(),
                         [](const StyleHit &a, const StyleHit &b) { return a.position < b.position; });
        return m_hits;
    }

private:
    QChar at(qsizetype i) const { return i >= 0 && i < m_text.size() ? m_text[i] : QChar(); }

    void hit(qsizetype position, qsizetype length, const QString &rule, const QString &message)
    {
        m_hits += StyleHit{position, length, rule, message};
    }

    // A hyphen-minus before a digit is a minus sign unless a word stands right before it
    // (COVID-19, IL-6, 2019-2020).
    void minusSigns()
    {
        for (qsizetype i = 0; i + 1 < m_text.size(); ++i) {
            if (m_text[i] == u'-' && isAsciiDigit(m_text[i + 1]) && !isSpacedWordCharacter(at(i - 1)))
                hit(i, 1, QStringLiteral("minus"), QStringLiteral("a hyphen stands for a minus sign: write \"−\""));
        }
    }

    // The gap after the number that ends right before `from`, or nothing if no number does.
    qsizetype gapBefore(qsizetype from) const
    {
        qsizetype start = from;
        while (start > 0 && isGap(m_text[start - 1]))
            --start;
        return start > 0 && isAsciiDigit(m_text[start - 1]) ? start : -1;
    }

    // Where the number that ends right before `end` begins: its digits, with the decimal
    // sign and group separators between them.
    qsizetype numberStart(qsizetype end) const
    {
        qsizetype start = end;
        while (start > 0
               && (isAsciiDigit(m_text[start - 1])
                   || (isAsciiDigit(at(start - 2)) && isAsciiDigit(at(start))
                       && QStringView(u".,\u00A0").contains(m_text[start - 1]))))
            --start;
        return start;
    }

    void signSpacing()
    {
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            if (m_text[i] == u'%' && at(i + 1) != u'-' && m_sheet.percent != SignSpacing::Any) {
                const qsizetype start = gapBefore(i);
                if (start >= 0 && !spacingFits(m_sheet.percent, m_text.mid(start, i - start)))
                    hit(numberStart(start), i + 1 - numberStart(start), QStringLiteral("percent"),
                        QStringLiteral("%1 between the number and %").arg(spacingName(m_sheet.percent)));
            }
            // Only where a number may end right before: the check runs on every change.
            if (m_sheet.unitSpacing != SignSpacing::Any && (isAsciiDigit(at(i - 1)) || isGap(at(i - 1))))
                unitAt(i);
        }
    }

    void unitAt(qsizetype i)
    {
        for (const QString &unit : m_sheet.units) {
            if (m_text.mid(i, unit.size()) != unit || isSpacedWordCharacter(at(i + unit.size())))
                continue;
            const qsizetype start = gapBefore(i);
            if (start >= 0 && !spacingFits(m_sheet.unitSpacing, m_text.mid(start, i - start)))
                hit(numberStart(start), i + unit.size() - numberStart(start), QStringLiteral("unit"),
                    QStringLiteral("%1 between the number and %2").arg(spacingName(m_sheet.unitSpacing), unit));
            return;
        }
    }

    void celsius()
    {
        if (m_sheet.celsius.isEmpty())
            return;
        for (const QString &other : {QStringLiteral("\u2103"), QStringLiteral("°C"), QStringLiteral("° C")}) {
            if (other == m_sheet.celsius)
                continue;
            for (qsizetype at = m_text.indexOf(other); at >= 0; at = m_text.indexOf(other, at + other.size()))
                hit(at, other.size(), QStringLiteral("celsius"), QStringLiteral("write \"%1\"").arg(m_sheet.celsius));
        }
    }

    // Runs of digits and what joins them: ungrouped long numbers, a foreign group
    // separator, a foreign decimal sign.
    void numberSeparators()
    {
        qsizetype i = 0;
        while (i < m_text.size()) {
            if (!isAsciiDigit(m_text[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < m_text.size() && isAsciiDigit(m_text[end]))
                ++end;
            const bool fraction = (at(i - 1) == u'.' || at(i - 1) == u',') && isAsciiDigit(at(i - 2));
            if (m_sheet.thousandsFrom > 0 && end - i >= m_sheet.thousandsFrom && !fraction
                && !isSpacedWordCharacter(at(i - 1)) && !isSpacedWordCharacter(at(end)))
                hit(i, end - i, QStringLiteral("thousands"),
                    QStringLiteral("group the digits by three with %1").arg(separatorName(m_sheet.thousands)));
            if (end - i <= 3 && !fraction)
                separatorAfter(i, end);
            i = end;
        }
    }

    // `[start, end)` is a group of one to three digits: the character after it, between
    // digits, is a group separator or a decimal sign.
    void separatorAfter(qsizetype start, qsizetype end)
    {
        const QChar separator = at(end);
        if (!isAsciiDigit(at(end + 1)))
            return;
        qsizetype next = end + 1;
        while (next < m_text.size() && isAsciiDigit(m_text[next]))
            ++next;
        const bool groupOfThree = next - end - 1 == 3 && !isSpacedWordCharacter(at(next));
        const QChar decimal = m_sheet.decimal;
        const QString group = m_sheet.thousands.isNull()
                                  ? QStringLiteral("write the number without a separator")
                                  : QStringLiteral("group the digits with %1").arg(separatorName(m_sheet.thousands));
        if (isGap(separator) || separator == u'\u2009') {
            // Without a separator of its own the style leaves spaced groups to the writer
            // (GB/T 15835 allows them).
            if (groupOfThree && !m_sheet.thousands.isNull() && separator != m_sheet.thousands
                && !isSpacedWordCharacter(at(start - 1)))
                hit(start, next - start, QStringLiteral("thousands"), group);
            return;
        }
        if (decimal.isNull() || (separator != u'.' && separator != u',') || separator == decimal)
            return;
        const QString decimalSign = QStringLiteral("the decimal sign is \"%1\"").arg(decimal);
        if (separator == m_sheet.thousands) {
            if (!groupOfThree)
                hit(end, 1, QStringLiteral("decimal"), decimalSign);
        } else if (!groupOfThree) {
            hit(end, 1, QStringLiteral("decimal"), decimalSign);
        } else if (decimal != u'.') {
            // "1.800" in a decimal-comma language is another style's group separator; "1,186"
            // in a decimal-point language without grouping is left to the writer.
            hit(start, next - start, QStringLiteral("thousands"), group);
        }
    }

    void ratios()
    {
        if (m_sheet.ratio.isNull())
            return;
        for (qsizetype i = 1; i + 1 < m_text.size(); ++i) {
            if (m_text[i] == u':' && isAsciiDigit(m_text[i - 1]) && isAsciiDigit(m_text[i + 1]))
                hit(i, 1, QStringLiteral("ratio"), QStringLiteral("the ratio sign is \"%1\"").arg(m_sheet.ratio));
        }
    }

    void quotes()
    {
        if (m_sheet.quotes.isEmpty())
            return;
        static const QString marks = QStringLiteral("\"'\u201C\u201D\u201E\u201F\u00AB\u00BB\u2039\u203A\u300C\u300D"
                                                    "\u300E\u300F\u2018\u2019\u201A");
        const QString allowed = m_sheet.quotes + m_sheet.innerQuotes + m_sheet.apostrophe;
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QChar ch = m_text[i];
            if (m_sheet.spacedQuotes && m_sheet.quotes.size() == 2) {
                const bool opening = ch == m_sheet.quotes[0];
                if ((opening && at(i + 1) != NoBreakSpace) || (ch == m_sheet.quotes[1] && at(i - 1) != NoBreakSpace))
                    hit(i, 1, QStringLiteral("quote-space"),
                        QStringLiteral("a no-break space %1 \"%2\"")
                            .arg(opening ? QStringLiteral("after") : QStringLiteral("before"), QString(ch)));
            }
            if (!marks.contains(ch) || allowed.contains(ch))
                continue;
            const bool apostrophe = (ch == u'\'' || ch == u'\u2019') && isSpacedWordCharacter(at(i - 1));
            hit(i, 1, apostrophe ? QStringLiteral("apostrophe") : QStringLiteral("quotes"),
                apostrophe ? QStringLiteral("the apostrophe is \"%1\"").arg(m_sheet.apostrophe)
                           : QStringLiteral("quotation marks are %1 %2, inside them %3 %4")
                                 .arg(m_sheet.quotes.left(1), m_sheet.quotes.mid(1), m_sheet.innerQuotes.left(1),
                                      m_sheet.innerQuotes.mid(1)));
        }
    }

    void forms()
    {
        for (const AvoidedForm &avoided : m_sheet.avoided) {
            for (const FormMatch &match : findForm(m_text, avoided.form))
                hit(match.position, match.length, QStringLiteral("avoid"),
                    QStringLiteral("\"%1\": write \"%2\"")
                        .arg(m_text.mid(match.position, match.length), avoided.instead));
        }
        const RegisterScope wanted
            = m_scope == StyleScope::LibraryPrompt ? RegisterScope::Prompts : RegisterScope::Text;
        for (const RegisterRule &rule : m_sheet.registers) {
            if (rule.scope != wanted)
                continue;
            for (const FormMatch &match : findForm(m_text, rule.form))
                hit(match.position, match.length, QStringLiteral("register"),
                    QStringLiteral("\"%1\": %2").arg(m_text.mid(match.position, match.length), rule.advice));
        }
    }

    void symbols()
    {
        for (const SymbolRule &symbol : m_sheet.symbols) {
            if (symbol.itself)
                continue;
            for (qsizetype at = m_text.indexOf(symbol.character); at >= 0;
                 at = m_text.indexOf(symbol.character, at + 1))
                hit(at, symbol.character.size(), QStringLiteral("symbol"),
                    QStringLiteral("the code page has no \"%1\": %2").arg(symbol.character, symbol.instead));
        }
    }

    // French high punctuation: a no-break space before it. A plain space after a blank or a
    // list is the pattern's own syntax, which the joining of sentences replaces.
    void spacedPunctuation()
    {
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QChar ch = m_text[i];
            if (!m_sheet.spacedBefore.contains(ch) || (isAsciiDigit(at(i - 1)) && isAsciiDigit(at(i + 1))))
                continue;
            const QChar before = at(i - 1);
            if (before == NoBreakSpace)
                continue;
            if (before == u' ') {
                const QChar word = at(i - 2);
                const bool syntax = word == u'.' || word == u'\u2026' || (word == u')' && at(i - 3) == u' ');
                if (!syntax)
                    hit(i - 1, 2, QStringLiteral("space-before"),
                        QStringLiteral("a no-break space before \"%1\"").arg(ch));
            } else if (isSpacedWordCharacter(before) && (isGap(at(i + 1)) || i + 1 == m_text.size())) {
                hit(i, 1, QStringLiteral("space-before"), QStringLiteral("a no-break space before \"%1\"").arg(ch));
            }
        }
    }

    const StyleSheet &m_sheet;
    QStringView m_text;
    StyleScope m_scope;
    QList<StyleHit> m_hits;
};

} // namespace

QList<StyleHit> findStyleHits(const StyleSheet &sheet, QStringView text, StyleScope scope)
{
    return HitFinder(sheet, text, scope).run();
}
