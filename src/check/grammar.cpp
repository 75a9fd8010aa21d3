// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/grammar.h"

#include "check/lengthcount.h"

namespace {

struct Word
{
    qsizetype from = 0;
    qsizetype to = 0;
};

// Words with their inner hyphens and apostrophes, as the length count sees them.
QList<Word> wordsOf(QStringView text)
{
    QList<Word> words;
    for (qsizetype i = 0; i < text.size();) {
        if (!startsWord(text[i])) {
            ++i;
            continue;
        }
        words += Word{i, wordEnd(text, i)};
        i = words.back().to;
    }
    return words;
}

bool isVowel(QChar ch)
{
    static const QString vowels = QStringLiteral(
        "aeiou\u00E0\u00E2\u00E4\u00E6\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00F6\u0153\u00F9\u00FB\u00FC");
    return vowels.contains(ch.toLower());
}

bool isOneOf(QStringView word, std::initializer_list<const char16_t *> list)
{
    for (const char16_t *item : list)
        if (word.compare(QStringView(item), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool startsWithOneOf(QStringView word, std::initializer_list<const char16_t *> list)
{
    for (const char16_t *item : list)
        if (word.startsWith(QStringView(item), Qt::CaseInsensitive))
            return true;
    return false;
}

// An abbreviation in capitals ("FFT", "MRI") is read by its letters' names; a/an is not judged.
bool isAbbreviation(QStringView word)
{
    return word.size() == 1 || (word.size() > 1 && word[1].isUpper());
}

// Keeps the capital of `original`'s first letter on `replacement`.
QString sameCase(QStringView original, QString replacement)
{
    if (!original.isEmpty() && original[0].isUpper())
        replacement[0] = replacement[0].toUpper();
    return replacement;
}

class PairScan
{
public:
    PairScan(const AbstractLine &line, QList<CheckFinding> &findings)
        : m_line(line)
        , m_text(line.text)
        , m_findings(findings)
    {
    }

    void run()
    {
        const QList<Word> words = wordsOf(m_text);
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            const Word &a = words[i];
            const Word &b = words[i + 1];
            // Only words that stand side by side with nothing but spaces between them.
            const QStringView gap = m_text.mid(a.to, b.from - a.to);
            if (gap.isEmpty() || !gap.trimmed().isEmpty() || (a.from > 0 && isInnerJoiner(m_text[a.from - 1])))
                continue;
            pair(a, b);
        }
    }

private:
    QStringView word(const Word &w) const { return m_text.mid(w.from, w.to - w.from); }
    QString pairText(const Word &a, const Word &b) const { return m_text.mid(a.from, b.to - a.from).toString(); }

    void add(FindingKind kind, const Word &a, const Word &b, const QString &message, QList<TextChange> fixes = {})
    {
        CheckFinding finding;
        finding.language = m_line.language;
        finding.kind = kind;
        finding.message = message;
        finding.position = m_line.position + int(a.from);
        finding.length = int(b.to - a.from);
        finding.fixes = std::move(fixes);
        m_findings += finding;
    }

    // Replaces the first word and the gap after it by `joined`: "de " -> "d’", "a " + "el" -> "al".
    void fix(FindingKind kind, const Word &a, const Word &b, const QString &joined, qsizetype replaced)
    {
        const QString after = joined + m_text.mid(a.from + replaced, b.to - a.from - replaced).toString();
        add(kind, a, b, QStringLiteral("\"%1\" \u2192 \"%2\"").arg(pairText(a, b), after),
            {{m_line.position + int(a.from), int(replaced), joined}});
    }

    void pair(const Word &a, const Word &b)
    {
        const QStringView first = word(a);
        const QStringView second = word(b);
        if (first.compare(second, Qt::CaseInsensitive) == 0 && !first[0].isDigit()
            && !isOneOf(first, {u"nous", u"vous"})) {
            add(FindingKind::Repeat, a, b, QStringLiteral("\"%1\": a word repeated").arg(pairText(a, b)));
            return;
        }
        switch (m_line.language) {
        case Language::French:
            french(a, b, first, second);
            break;
        case Language::Spanish:
            spanish(a, b, first, second);
            break;
        case Language::English:
            english(a, b, first, second);
            break;
        default:
            break;
        }
    }

    void french(const Word &a, const Word &b, QStringView first, QStringView second)
    {
        if (isOneOf(first, {u"de", u"que", u"le", u"la", u"ne", u"se", u"je", u"me", u"te"}) && isVowel(second[0])
            && !isOneOf(second, {u"onze", u"onzi\u00E8me", u"oui"})
            && !(second == u"\u00E0" && !isOneOf(first, {u"que"}))) {
            fix(FindingKind::Elision, a, b, first.chopped(1).toString() + u'\u2019', b.from - a.from);
            return;
        }
        static const QStringView contractions[][3]
            = {{u"de", u"le", u"du"}, {u"de", u"les", u"des"}, {u"\u00E0", u"le", u"au"}, {u"\u00E0", u"les", u"aux"}};
        for (const auto &c : contractions)
            if (first.compare(c[0], Qt::CaseInsensitive) == 0 && second == c[1])
                add(FindingKind::Contraction, a, b,
                    QStringLiteral("\"%1\": \"%2\", unless \"%3\" is a pronoun (\"afin de les comparer\")")
                        .arg(pairText(a, b), sameCase(first, c[2].toString()), c[1].toString()));
    }

    void spanish(const Word &a, const Word &b, QStringView first, QStringView second)
    {
        if (second != u"el")
            return;
        if (isOneOf(first, {u"a"}))
            fix(FindingKind::Contraction, a, b, sameCase(first, QStringLiteral("al")), b.to - a.from);
        else if (isOneOf(first, {u"de"}))
            fix(FindingKind::Contraction, a, b, sameCase(first, QStringLiteral("del")), b.to - a.from);
    }

    void english(const Word &a, const Word &b, QStringView first, QStringView second)
    {
        if (isAbbreviation(second) || second[0].isDigit())
            return;
        // Words whose sound does not follow their first letter.
        const bool soundsLikeVowel = startsWithOneOf(second, {u"hour", u"honest", u"honor", u"honour", u"heir"});
        const bool soundsLikeConsonant = startsWithOneOf(
            second, {u"uni", u"use", u"usu", u"uti", u"ura", u"ure", u"uro", u"eu", u"one", u"once", u"ubiq"});
        const bool vowel = (isVowel(second[0]) && !soundsLikeConsonant) || soundsLikeVowel;
        if (first == u"a" || first == u"A") {
            if (vowel)
                add(FindingKind::Article, a, b,
                    QStringLiteral("\"%1\": \"%2 %3\"?")
                        .arg(pairText(a, b), sameCase(first, QStringLiteral("an")), second.toString()));
        } else if (first.compare(u"an", Qt::CaseInsensitive) == 0 && !vowel) {
            add(FindingKind::Article, a, b,
                QStringLiteral("\"%1\": \"%2 %3\"?")
                    .arg(pairText(a, b), sameCase(first, QStringLiteral("a")), second.toString()));
        }
    }

    const AbstractLine &m_line;
    QStringView m_text;
    QList<CheckFinding> &m_findings;
};

} // namespace

void findGrammar(const AbstractLine &line, QList<CheckFinding> &findings)
{
    PairScan(line, findings).run();
}
