// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/grammar.h"

#include "check/lengthcount.h"
#include "platform/core/frenchelision.h"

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

bool hasCapital(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar ch) { return ch.isUpper(); });
}

// Keeps the capital of `original`'s first letter on `replacement`.
QString sameCase(QStringView original, QString replacement)
{
    if (!original.isEmpty() && original[0].isUpper())
        replacement[0] = replacement[0].toUpper();
    return replacement;
}

// The apostrophe a paragraph already uses: the typewriter one when it has that between
// letters and no typographic one, else the typographic one.
QChar apostropheOf(QStringView text)
{
    bool typewriter = false;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u'\u2019')
            return u'\u2019';
        if (text[i] == u'\'' && text[i - 1].isLetter() && text[i + 1].isLetter())
            typewriter = true;
    }
    return typewriter ? u'\'' : u'\u2019';
}

// How an English word after "a" or "an" begins to sound.
enum class Sound { Vowel, Consonant, Either };

// A number by the sound of its first word as read aloud: "eight...", "eleven", "eighteen"
// ("an 8", "an 11,000", "an 80-fold"); a four-digit 11.. or 18.. may be read as a year.
Sound numberSound(QStringView digits)
{
    if (digits.startsWith(u'8'))
        return Sound::Vowel;
    if (digits.startsWith(u"11") || digits.startsWith(u"18")) {
        if (digits.size() == 4)
            return Sound::Either;
        return digits.size() % 3 == 2 ? Sound::Vowel : Sound::Consonant;
    }
    return Sound::Consonant;
}

// Letters whose English names begin with a vowel sound: "an F", "an S-curve", "an MRI".
bool letterNameSoundsLikeVowel(QChar letter)
{
    return QStringLiteral("AEFHILMNORSX").contains(letter.toUpper());
}

// A capitalised abbreviation read as a word rather than letter by letter.
bool isReadAsWord(QStringView word)
{
    return isOneOf(word, {u"NATO", u"NASA",  u"LASSO", u"LIDAR",  u"RADAR",  u"SONAR", u"LASER", u"SARS",  u"MERS",
                          u"AIDS", u"ASCII", u"OPEC",  u"UNESCO", u"UNICEF", u"FIFA",  u"NAFTA", u"SMOTE", u"SIFT",
                          u"SURF", u"HEPA",  u"FAIR",  u"MATLAB", u"SPSS",   u"STATA", u"ARIMA", u"ANOVA", u"ANCOVA"});
}

// A word read letter by letter: one letter, a letter before a hyphen ("X-ray", "t-test"),
// capitals and digits ("MRI", "FFT", "H2O"), or small letters before capitals ("mRNA",
// "siRNA", "pH").
bool isReadAsLetters(QStringView word)
{
    if (word.size() == 1 || (word.size() > 2 && word[1] == u'-'))
        return word[0].isLetter();
    if (word.size() > 1 && word[0].isLower())
        return word[1].isUpper() || (word.size() > 2 && word[1].isLower() && word[2].isUpper());
    return word.size() > 1 && word[0].isUpper() && (word[1].isUpper() || word[1].isDigit()) && !isReadAsWord(word);
}

Sound wordSound(QStringView word)
{
    // Greek letters by their names ("an α", "a β"); other scripts are not judged.
    if (word[0].script() == QChar::Script_Greek)
        return QStringView(u"\u03B1\u03B5\u03B7\u03B9\u03BF\u03C5\u03C9").contains(word[0].toLower())
                   ? Sound::Vowel
                   : Sound::Consonant;
    if (word[0].script() != QChar::Script_Latin)
        return Sound::Either;
    if (isReadAsLetters(word))
        return letterNameSoundsLikeVowel(word[0]) ? Sound::Vowel : Sound::Consonant;
    if (isReadAsWord(word))
        return QStringLiteral("AEIO").contains(word[0]) ? Sound::Vowel : Sound::Consonant;
    if (startsWithOneOf(word, {u"hour", u"honest", u"honor", u"honour", u"heir"}))
        return Sound::Vowel;
    // un- before an i: "an unintended", "an unimportant", but "a unimodal", "a unidirectional".
    const bool unPrefixed = startsWithOneOf(word, {u"unin", u"unim", u"unid", u"unil"})
                            && !startsWithOneOf(word, {u"unimod", u"unidim", u"unidirect", u"unilat", u"unilin"});
    if (!unPrefixed
        && (startsWithOneOf(word, {u"eu", u"ewe", u"uk", u"unanim", u"unary", u"uni", u"ura", u"ure", u"uri", u"uro",
                                   u"usa", u"use", u"usu", u"uta", u"ute", u"uti", u"uto", u"uvu", u"ubiq"})
            || isOneOf(word, {u"one", u"once", u"oneself"}) || word.startsWith(u"one-", Qt::CaseInsensitive)))
        return Sound::Consonant;
    return QStringLiteral("aeiou").contains(word[0].toLower()) ? Sound::Vowel : Sound::Consonant;
}

// Words that never follow the article: "a" before them is a variable or a label ("Here a is
// the slope", "a and b").
bool followsNoArticle(QStringView word)
{
    return isOneOf(word, {u"is", u"are", u"was", u"were", u"and", u"or", u"of", u"in", u"on", u"at", u"as", u"if",
                          u"into", u"equals", u"has", u"had", u"to"});
}

// A French verb's infinitive, as the pronoun "le" or "les" goes before it ("afin de les
// comparer", "à le mettre"); some common nouns with the same endings are left out.
bool looksLikeInfinitive(QStringView word)
{
    if (word.size() < 4 || hasCapital(word))
        return false;
    if (!(word.endsWith(u"er") || word.endsWith(u"ir") || word.endsWith(u"re")))
        return false;
    return !isOneOf(word, {u"premier",      u"dernier",        u"papier",        u"fichier",  u"dossier",
                           u"quartier",     u"m\u00E9tier",    u"hiver",         u"cancer",   u"laser",
                           u"plaisir",      u"d\u00E9sir",     u"avenir",        u"loisir",   u"centre",
                           u"nombre",       u"cadre",          u"genre",         u"ordre",    u"titre",
                           u"filtre",       u"param\u00E8tre", u"diam\u00E8tre", u"spectre",  u"registre",
                           u"chiffre",      u"livre",          u"membre",        u"ministre", u"th\u00E9\u00E2tre",
                           u"syst\u00E8me", u"probl\u00E8me",  u"mod\u00E8le",   u"volume"});
}

class PairScan
{
public:
    PairScan(const AbstractLine &line, QList<CheckFinding> &findings)
        : m_line(line)
        , m_text(line.text)
        , m_findings(findings)
        , m_apostrophe(line.language == Language::French ? apostropheOf(line.text) : QChar(u'\u2019'))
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

    // Whether the word at `from` begins a sentence: the line's first, or after . ! ? or an
    // opening bracket or quotation mark.
    bool startsSentence(qsizetype from) const
    {
        while (from > 0 && (m_text[from - 1] == u' ' || m_text[from - 1] == u'\u00A0'))
            --from;
        return from == 0 || QStringView(u".!?\u2026([\u00AB\u201C\"").contains(m_text[from - 1]);
    }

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

    // The pair with its first word and the gap after it written as `joined`.
    QString joinedText(const Word &a, const Word &b, const QString &joined, qsizetype replaced) const
    {
        return joined + m_text.mid(a.from + replaced, b.to - a.from - replaced).toString();
    }

    // Replaces the first word and the gap after it by `joined`: "de " -> "d’", "a " + "el" -> "al".
    void fix(FindingKind kind, const Word &a, const Word &b, const QString &joined, qsizetype replaced)
    {
        add(kind, a, b, QStringLiteral("\"%1\" \u2192 \"%2\"").arg(pairText(a, b), joinedText(a, b, joined, replaced)),
            {{m_line.position + int(a.from), int(replaced), joined}});
    }

    // The same as a suggestion, for a change that is right only most of the time.
    void suggest(FindingKind kind, const Word &a, const Word &b, const QString &joined, qsizetype replaced)
    {
        add(kind, a, b, QStringLiteral("\"%1\": \"%2\"?").arg(pairText(a, b), joinedText(a, b, joined, replaced)));
    }

    void pair(const Word &a, const Word &b)
    {
        const QStringView first = word(a);
        const QStringView second = word(b);
        if (first.compare(second, Qt::CaseInsensitive) == 0 && !first[0].isDigit()
            && !(second[0].isLower() && isGrammaticalRepeat(second))) {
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
        case Language::Russian:
            russian(a, b, first, second);
            break;
        default:
            break;
        }
    }

    // A word that the language's grammar may write twice: "nous nous", "der der Analyse
    // zugrunde liegenden", "that that approach", "had had"; not "die Die".
    bool isGrammaticalRepeat(QStringView word) const
    {
        switch (m_line.language) {
        case Language::French:
            return isOneOf(word, {u"nous", u"vous"});
        case Language::German:
            return isOneOf(word, {u"der", u"die", u"das", u"den", u"dem"});
        case Language::English:
            return isOneOf(word, {u"that", u"had"});
        default:
            return false;
        }
    }

    void french(const Word &a, const Word &b, QStringView first, QStringView second)
    {
        // A capital inside a sentence starts a name: "Selon De Angelis".
        if (first[0].isUpper() && !startsSentence(a.from))
            return;
        const QString elided = elidedBefore(first, m_text.mid(b.from));
        if (!elided.isEmpty()) {
            const QString joined = elided.chopped(1) + m_apostrophe;
            if (elisionIsCertain(first, second))
                fix(FindingKind::Elision, a, b, joined, b.from - a.from);
            else
                suggest(FindingKind::Elision, a, b, joined, b.from - a.from);
            return;
        }
        static const QStringView contractions[][3]
            = {{u"de", u"le", u"du"}, {u"de", u"les", u"des"}, {u"\u00E0", u"le", u"au"}, {u"\u00E0", u"les", u"aux"}};
        for (const auto &c : contractions)
            if (first.compare(c[0], Qt::CaseInsensitive) == 0 && second == c[1])
                contraction(a, b, first, second, c[2]);
    }

    // Elision is always right before a lower-case word that starts with a vowel; a name or an
    // abbreviation may keep the full form ("Manoel de Oliveira"), the list of aspirated h
    // words is never complete, "la une" is the front page, and "lorsque" and "puisque"
    // elide before a few words only.
    bool elisionIsCertain(QStringView first, QStringView second) const
    {
        if (hasCapital(second) || second[0].toLower() == u'h')
            return false;
        if (isOneOf(first, {u"le", u"la"}) && isOneOf(second, {u"un", u"une"}))
            return false;
        if (isOneOf(first, {u"lorsque", u"puisque"}))
            return isOneOf(second, {u"il", u"ils", u"elle", u"elles", u"on", u"un", u"une", u"en"});
        return true;
    }

    // "de le" and "à le": "du" and "au" before a noun; nothing before a vowel, where "le"
    // elides ("de l’hôpital"), or where "le" is the pronoun of an infinitive.
    void contraction(const Word &a, const Word &b, QStringView first, QStringView second, QStringView contracted)
    {
        const qsizetype next = nextWordFrom(b.to);
        if (next < 0)
            return;
        if (looksLikeInfinitive(m_text.mid(next, wordEnd(m_text, next) - next)))
            return;
        // Before a vowel "le" elides instead, which the next pair's elision finding says.
        if (second == u"le" && !elidedBefore(second, m_text.mid(next)).isEmpty())
            return;
        add(FindingKind::Contraction, a, b,
            QStringLiteral("\"%1\": \"%2\", unless \"%3\" is a pronoun (\"afin de les comparer\")")
                .arg(pairText(a, b), sameCase(first, contracted.toString()), second.toString()));
    }

    // Where the next word starts when only spaces come before it, else -1.
    qsizetype nextWordFrom(qsizetype i) const
    {
        const qsizetype start = i;
        while (i < m_text.size() && m_text[i] == u' ')
            ++i;
        return i > start && i < m_text.size() && startsWord(m_text[i]) ? i : -1;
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

    // The digits of a number's whole part, its thousands separators left out: "11,000" -> "11000".
    QString wholeDigits(qsizetype from) const
    {
        QString digits;
        for (qsizetype i = from; i < m_text.size(); ++i) {
            if (m_text[i].isDigit())
                digits += m_text[i];
            else if (!(m_text[i] == u',' && i + 1 < m_text.size() && m_text[i + 1].isDigit()))
                break;
        }
        return digits;
    }

    void english(const Word &a, const Word &b, QStringView first, QStringView second)
    {
        const bool an = first.compare(u"an", Qt::CaseInsensitive) == 0;
        if (!an && first != u"a" && first != u"A")
            return;
        // "Vitamin A intake", "group A and", "Here a is the slope": a label or a variable.
        if ((first == u"A" && !startsSentence(a.from)) || followsNoArticle(second))
            return;
        const Sound sound = second[0].isDigit() ? numberSound(wholeDigits(b.from)) : wordSound(second);
        if (!an && sound == Sound::Vowel)
            add(FindingKind::Article, a, b,
                QStringLiteral("\"%1\": \"%2 %3\"?")
                    .arg(pairText(a, b), sameCase(first, QStringLiteral("an")), second.toString()));
        else if (an && sound == Sound::Consonant)
            add(FindingKind::Article, a, b,
                QStringLiteral("\"%1\": \"%2 %3\"?")
                    .arg(pairText(a, b), sameCase(first, QStringLiteral("a")), second.toString()));
    }

    // "о" becomes "об" before а, и, о, у, э; before е, ё, ю, я it stays ("о её", "о юге").
    void russian(const Word &a, const Word &b, QStringView first, QStringView second)
    {
        if (!isOneOf(first, {u"\u043E"})
            || !QStringView(u"\u0430\u0438\u043E\u0443\u044D").contains(second[0].toLower()))
            return;
        suggest(FindingKind::Preposition, a, b, sameCase(first, QStringLiteral("\u043E\u0431 ")), b.from - a.from);
    }

    const AbstractLine &m_line;
    QStringView m_text;
    QList<CheckFinding> &m_findings;
    QChar m_apostrophe; ///< the one French elision writes
};

} // namespace

void findGrammar(const AbstractLine &line, QList<CheckFinding> &findings)
{
    PairScan(line, findings).run();
}
