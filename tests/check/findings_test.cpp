// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of finding in each language it applies to, one sentence a case, with what tidy
// makes of the sentence.
#include "check/checkfixture.h"
#include "check/tidy.h"

#include <gtest/gtest.h>

namespace {

using L = int;

struct FindingCase
{
    L language;
    const char *text;     // UTF-8
    const char *findings; // "kind: message" lines joined by '\n', "" for none
    const char *tidied;   // the text after tidy
};

const FindingCase Cases[] = {
    // French elision: before a vowel, with the typographic apostrophe; never before h, y,
    // digits, "onze" or "oui".
    {Language::French, "    Afin de expliquer le effet.",
     "elision: \"de expliquer\" \u2192 \"d\u2019expliquer\"\n"
     "elision: \"le effet\" \u2192 \"l\u2019effet\"",
     "    Afin d\u2019expliquer l\u2019effet."},
    {Language::French, "Je ai vu que il se est arr\u00EAt\u00E9 et ne a rien dit.",
     "elision: \"Je ai\" \u2192 \"J\u2019ai\"\nelision: \"que il\" \u2192 \"qu\u2019il\"\n"
     "elision: \"se est\" \u2192 \"s\u2019est\"\nelision: \"ne a\" \u2192 \"n\u2019a\"",
     "J\u2019ai vu qu\u2019il s\u2019est arr\u00EAt\u00E9 et n\u2019a rien dit."},
    {Language::French, "La \u00E9tude de \u00E9chantillons me \u00E9tonne, te inqui\u00E8te.",
     "elision: \"La \u00E9tude\" \u2192 \"L\u2019\u00E9tude\"\nelision: \"de \u00E9chantillons\" \u2192 "
     "\"d\u2019\u00E9chantillons\"\n"
     "elision: \"me \u00E9tonne\" \u2192 \"m\u2019\u00E9tonne\"\nelision: \"te inqui\u00E8te\" \u2192 "
     "\"t\u2019inqui\u00E8te\"",
     "L\u2019\u00E9tude d\u2019\u00E9chantillons m\u2019\u00E9tonne, t\u2019inqui\u00E8te."},
    {Language::French, "Le h\u00E9ros de hier, le yaourt de onze pots, de 8 ans, le oui, donnez-le \u00E0 Marie.", "",
     "Le h\u00E9ros de hier, le yaourt de onze pots, de 8 ans, le oui, donnez-le \u00E0 Marie."},
    // French de le / à les: a suggestion only.
    {Language::French, "Le r\u00F4le de le mod\u00E8le et afin de les comparer.",
     "contraction: \"de le\": \"du\", unless \"le\" is a pronoun (\"afin de les comparer\")\n"
     "contraction: \"de les\": \"des\", unless \"les\" is a pronoun (\"afin de les comparer\")",
     "Le r\u00F4le de le mod\u00E8le et afin de les comparer."},
    {Language::French, "\u00C0 les r\u00E9sultats et \u00E0 le mod\u00E8le.",
     "contraction: \"\u00C0 les\": \"Aux\", unless \"les\" is a pronoun (\"afin de les comparer\")\n"
     "contraction: \"\u00E0 le\": \"au\", unless \"le\" is a pronoun (\"afin de les comparer\")",
     "\u00C0 les r\u00E9sultats et \u00E0 le mod\u00E8le."},
    // Spanish a el / de el, lower-case el only.
    {Language::Spanish, "Vamos a el centro de el pa\u00EDs. De el estudio.",
     "contraction: \"a el\" \u2192 \"al\"\ncontraction: \"de el\" \u2192 \"del\"\ncontraction: \"De el\" \u2192 "
     "\"Del\"",
     "Vamos al centro del pa\u00EDs. Del estudio."},
    {Language::Spanish, "Viaje a El Salvador y a \u00E9l, de \u00C9l.", "",
     "Viaje a El Salvador y a \u00E9l, de \u00C9l."},
    // English a / an: suggestions, with the words whose sound differs from their letter.
    {Language::English, "It is a effect of an model.",
     "article: \"a effect\": \"an effect\"?\narticle: \"an model\": \"a model\"?", "It is a effect of an model."},
    {Language::English, "A unique case, an hour, a European user, an FFT, a MRI, an honest result.", "",
     "A unique case, an hour, a European user, an FFT, a MRI, an honest result."},
    // Spaces before , . ; : in English, German, Spanish and Russian.
    {Language::English, "We found , in fact ; that it works .",
     "spacing: space before \",\": \"found ,\"\nspacing: space before \";\": \"fact ;\"\n"
     "spacing: space before \".\": \"works .\"",
     "We found, in fact; that it works."},
    {Language::German, "Die Methode : schnell.", "spacing: space before \":\": \"Methode :\"", "Die Methode: schnell."},
    {Language::Spanish, "El m\u00E9todo , r\u00E1pido.", "spacing: space before \",\": \"m\u00E9todo ,\"",
     "El m\u00E9todo, r\u00E1pido."},
    {Language::Russian, "\u041C\u0435\u0442\u043E\u0434 , \u043D\u043E\u0432\u044B\u0439.",
     "spacing: space before \",\": \"\u041C\u0435\u0442\u043E\u0434 ,\"",
     "\u041C\u0435\u0442\u043E\u0434, \u043D\u043E\u0432\u044B\u0439."},
    {Language::English, "Values of 3 .5 and 2 ,5 stay, and so does ...", "",
     "Values of 3 .5 and 2 ,5 stay, and so does ..."},
    // French spacing before : ; ? ! followed by a space or the end; never in 1:1000.
    {Language::French, "Pourquoi? Voici : une carte au 1:1000, et 10 h 30.",
     "spacing: no-break space before \"?\": \"Pourquoi?\"\nspacing: no-break space before \":\": \"Voici :\"",
     "Pourquoi\u00A0? Voici\u00A0: une carte au 1:1000, et 10 h 30."},
    {Language::French, "R\u00E9sultat\u00A0: bon ; fin!",
     "spacing: no-break space before \";\": \"bon ;\"\nspacing: no-break space before \"!\": \"fin!\"",
     "R\u00E9sultat\u00A0: bon\u00A0; fin\u00A0!"},
    // Two spaces in a row; between digits they are the writer's.
    {Language::English, "A new  method with 1  000 runs.", "spacing: two spaces in a row: \"new  method\"",
     "A new method with 1  000 runs."},
    // Spaces next to Chinese or Japanese text, and ASCII punctuation between CJK characters.
    {Language::Chinese, "    \u91C7\u7528 Python \u8BED\u8A00,\u6548\u7387\u9AD8\u3002",
     "spacing: space next to Chinese or Japanese text: \"\u91C7\u7528 Python\"\n"
     "spacing: space next to Chinese or Japanese text: \"Python \u8BED\u8A00,\u6548\u7387\u9AD8\u3002\"\n"
     "punctuation: ASCII \",\" between Chinese or Japanese characters, \"\uFF0C\" fits: "
     "\"\u8BED\u8A00,\u6548\u7387\u9AD8\u3002\"",
     "    \u91C7\u7528Python\u8BED\u8A00,\u6548\u7387\u9AD8\u3002"},
    {Language::Japanese, "\u65B9\u6CD5 \u3092\u8A66\u3059.\u7D50\u679C\u3002",
     "spacing: space next to Chinese or Japanese text: \"\u65B9\u6CD5 \u3092\u8A66\u3059.\u7D50\u679C\u3002\"\n"
     "punctuation: ASCII \".\" between Chinese or Japanese characters, \"\u3002\" fits: "
     "\"\u3092\u8A66\u3059.\u7D50\u679C\u3002\"",
     "\u65B9\u6CD5\u3092\u8A66\u3059.\u7D50\u679C\u3002"},
    {Language::Chinese, "\u6D4B\u5F97 3 000 \u4E2A\u3002",
     "spacing: space next to Chinese or Japanese text: \"\u6D4B\u5F97 3\"\n"
     "spacing: space next to Chinese or Japanese text: \"000 \u4E2A\u3002\"",
     "\u6D4B\u5F973 000\u4E2A\u3002"},
    // A word repeated, in every word language; "nous nous" is French grammar.
    {Language::English, "We show the the results.", "repeat: \"the the\": a word repeated", "We show the the results."},
    {Language::English, "He said \u201Cfast\u201D \u2014 and it was.", "",
     "He said \u201Cfast\u201D \u2014 and it was."},
    {Language::German, "Wir zeigen die Die Ergebnisse.", "repeat: \"die Die\": a word repeated",
     "Wir zeigen die Die Ergebnisse."},
    {Language::French, "Nous nous sommes sommes tromp\u00E9s.", "repeat: \"sommes sommes\": a word repeated",
     "Nous nous sommes sommes tromp\u00E9s."},
    {Language::Spanish, "Es es correcto, 2 2.", "repeat: \"Es es\": a word repeated", "Es es correcto, 2 2."},
    {Language::Russian, "\u042D\u0442\u043E \u044D\u0442\u043E \u0442\u0430\u043A.",
     "repeat: \"\u042D\u0442\u043E \u044D\u0442\u043E\": a word repeated",
     "\u042D\u0442\u043E \u044D\u0442\u043E \u0442\u0430\u043A."},
};

std::string describe(const QList<CheckFinding> &findings)
{
    QStringList lines;
    for (const CheckFinding &f : findings)
        lines += kindName(f.kind) + QStringLiteral(": ") + f.message;
    return lines.join(u'\n').toStdString();
}

TEST(Findings, EachKindInEachLanguage)
{
    for (const FindingCase &c : Cases) {
        SCOPED_TRACE(c.text);
        const CheckReport report = checkAbstract(oneLine(c.language, c.text), roomyTargets());
        EXPECT_EQ(describe(report.findings), c.findings);
        for (const CheckFinding &f : report.findings)
            EXPECT_EQ(f.language, c.language);
        const QString tidied = applyChanges(QString::fromUtf8(c.text), tidyChanges(report.findings));
        EXPECT_EQ(utf8(tidied), c.tidied);
        // Tidy leaves nothing that it would change again.
        EXPECT_TRUE(
            tidyChanges(checkAbstract({abstractLine(c.language, 0, tidied)}, roomyTargets()).findings).isEmpty());
    }
}

TEST(Findings, PlacesSelectTheirText)
{
    const QString text = QString::fromUtf8("    Afin de expliquer.");
    const CheckReport report = checkAbstract({abstractLine(Language::French, 100, text)}, roomyTargets());
    ASSERT_EQ(report.findings.size(), 1);
    EXPECT_EQ(report.findings[0].position, 100 + 9);
    EXPECT_EQ(text.mid(report.findings[0].position - 100, report.findings[0].length), QStringLiteral("de expliquer"));
}

TEST(Findings, JoiningSpacesAreOneFindingPerLanguage)
{
    // What the rewrite of the abstract leaves: two spaces between sentences, a space
    // after 。, spaces at the paragraph's end.
    const QList<AbstractLine> lines = {
        abstractLine(Language::English, 0, QStringLiteral("    One.  Two.   Three.  ")),
        abstractLine(Language::Chinese, 30, QString::fromUtf8("    \u4E00\u3002 \u4E8C\u3002 ")),
    };
    const CheckReport report = checkAbstract(lines, roomyTargets());
    EXPECT_EQ(describe(report.findings), "spacing: 3 spacing fixes\nspacing: 2 spacing fixes");
    EXPECT_FALSE(report.findings[0].hasPlace());
    EXPECT_EQ(utf8(applyChanges(lines[0].text, tidyChanges(report.findings))), "    One. Two. Three.");
}

TEST(Findings, TheIndentIsNeverAFinding)
{
    for (int language = 0; language < LanguageCount; ++language)
        EXPECT_TRUE(
            checkAbstract({abstractLine(language, 0, QStringLiteral("    Text"))}, roomyTargets()).findings.isEmpty())
            << language;
}

TEST(Findings, LinesOfNoKnownLanguageArePassedOver)
{
    const CheckReport report = checkAbstract(
        {abstractLine(-1, 0, QStringLiteral("a  b , c")), abstractLine(9, 0, QStringLiteral("x  y"))}, roomyTargets());
    EXPECT_TRUE(report.findings.isEmpty());
    EXPECT_TRUE(report.lengths.isEmpty());
}

} // namespace
