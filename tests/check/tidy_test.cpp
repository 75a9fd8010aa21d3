// SPDX-License-Identifier: GPL-3.0-or-later
// What tidy may change: correct texts of every kind it could mistake pass through it
// unchanged; planted faults of the kinds that are always wrong come out fixed.
#include "check/checkfixture.h"
#include "check/tidy.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    int language;
    const char *text; // UTF-8
};

QString tidied(int language, const QString &text)
{
    return applyChanges(text, tidyChanges(checkAbstract({abstractLine(language, 0, text)}, roomyTargets()).findings));
}

const TextCase CorrectTexts[] = {
    // Names with particles, "à la une", variables and single letters, aspirated h, brand names.
    {Language::French, "Des articles parus \u00E0 la une du Monde."},
    {Language::French, "Selon De Angelis, le mod\u00E8le tient."},
    {Language::French, "Le film de Manoel de Oliveira et le livre de Ulysse."},
    {Language::French, "Le ouistiti, le hasard, la hausse et le yaourt."},
    {Language::French, "On suppose que a est positif et que b le reste."},
    {Language::French, "Les donn\u00E9es de Yahoo! Finance et de Google."},
    {Language::French, "Le taux de 8 % et le ratio de ADN sont stables."},
    {Language::French, "Le r\u00E9seau de IBM et la norme de ISO 9001."},
    {Language::French, "La h\u00E9t\u00E9rog\u00E9n\u00E9it\u00E9 et le hiver."},
    {Language::French, "Puisque Olga le sait et lorsque Arnaud le dit, lorsque avril vient."},
    {Language::French, "Une carte au 1:1000 \u00E0 10 h 30, soit 1\u00A0: 3."},
    // Statistics notation, file names, numbers with a leading point, ratios.
    {Language::English, "A weak link (r = .12, p < .001) was found."},
    {Language::English, "The tables were exported as .csv files and a .NET library."},
    {Language::English, "The mixing ratio was 1 : 3 by volume."},
    {Language::English, "Values of 3 .5 and 2 ,5 stay, and so does ..."},
    {Language::English, "Yahoo! Finance and the Jeopardy! data set."},
    {Language::German, "Das Verh\u00E4ltnis betrug 1 : 3, die Datei .csv blieb."},
    {Language::Russian,
     "\u0421\u043E\u043E\u0442\u043D\u043E\u0448\u0435\u043D\u0438\u0435 1 : 3, \u0444\u0430\u0439\u043B "
     ".csv."},
    {Language::Spanish, "La proporci\u00F3n fue 1 : 3 y los archivos .csv."},
    {Language::Spanish, "Viaje a El Salvador y a \u00E9l, de \u00C9l."},
    // A writer's spaces between Chinese or Japanese and Latin text or digits.
    {Language::Chinese, "\u91C7\u7528 ResNet-50 \u6A21\u578B\uFF0C\u6D4B\u5F97 3 000 \u4E2A\u6837\u672C\u3002"},
    {Language::Japanese, "\u6E2C\u5B9A\u306B\u306F Python 3 \u3092\u7528\u3044\u305F\u3002"},
    // Acronyms and numerals next to punctuation.
    {Language::English, "An FFT, a MRI-free protocol? No: an 8-fold rise."},
    {Language::Russian, "\u041C\u0435\u0442\u043E\u0434 (\u041C\u041D\u041A) \u0434\u0430\u043B 5,8 %."},
};

TEST(Tidy, LeavesCorrectTextUnchanged)
{
    for (const TextCase &c : CorrectTexts) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(utf8(tidied(c.language, text)), c.text) << "language " << c.language;
    }
}

struct FaultCase
{
    int language;
    const char *text;  // UTF-8
    const char *fixed; // after tidy
};

const FaultCase PlantedFaults[] = {
    // Doubled spaces and a space before , . ; in every word language.
    {Language::English, "A new  method , in fact ; works .", "A new method, in fact; works."},
    {Language::German, "Eine neue  Methode , die wirkt .", "Eine neue Methode, die wirkt."},
    {Language::French, "Une nouvelle  m\u00E9thode , qui marche .", "Une nouvelle m\u00E9thode, qui marche."},
    {Language::Spanish, "Un nuevo  m\u00E9todo , que funciona .", "Un nuevo m\u00E9todo, que funciona."},
    {Language::Russian,
     "\u041D\u043E\u0432\u044B\u0439  \u043C\u0435\u0442\u043E\u0434 , "
     "\u0440\u0430\u0431\u043E\u0442\u0430\u0435\u0442 .",
     "\u041D\u043E\u0432\u044B\u0439 \u043C\u0435\u0442\u043E\u0434, "
     "\u0440\u0430\u0431\u043E\u0442\u0430\u0435\u0442."},
    // ASCII , . ; : between CJK characters, and a doubled full-width comma.
    {Language::Chinese, "\u65B9\u6CD5,\u7ED3\u679C;\u7ED3\u8BBA:\u826F\u597D\uFF0C\uFF0C\u5B8C\u3002",
     "\u65B9\u6CD5\uFF0C\u7ED3\u679C\uFF1B\u7ED3\u8BBA\uFF1A\u826F\u597D\uFF0C\u5B8C\u3002"},
    {Language::Japanese, "\u65B9\u6CD5 \u3092\u8A66\u3059.\u7D50\u679C\u3002",
     "\u65B9\u6CD5\u3092\u8A66\u3059\u3002\u7D50\u679C\u3002"},
    // French elisions that are always right, in the paragraph's own apostrophe.
    {Language::French, "Afin de expliquer le effet, je ai vu que il ne a rien dit.",
     "Afin d\u2019expliquer l\u2019effet, j\u2019ai vu qu\u2019il n\u2019a rien dit."},
    {Language::French, "Si il pleut, jusque \u00E0 la fin, lorsque il part.",
     "S\u2019il pleut, jusqu\u2019\u00E0 la fin, lorsqu\u2019il part."},
    {Language::French, "L'analyse de un cas montre que elle tient.", "L'analyse d'un cas montre qu'elle tient."},
    {Language::French, "L\u2019analyse de un cas et l'autre.", "L\u2019analyse d\u2019un cas et l'autre."},
    // Spanish contractions, and a full stop after a question mark.
    {Language::Spanish, "Vamos a el centro de el pa\u00EDs. De el estudio.",
     "Vamos al centro del pa\u00EDs. Del estudio."},
    {Language::English, "Why does it work?. It does.", "Why does it work? It does."},
};

TEST(Tidy, FixesPlantedFaults)
{
    for (const FaultCase &c : PlantedFaults) {
        const QString fixed = tidied(c.language, QString::fromUtf8(c.text));
        EXPECT_EQ(utf8(fixed), c.fixed) << c.text;
        // Tidy leaves nothing that it would change again.
        EXPECT_EQ(utf8(tidied(c.language, fixed)), c.fixed) << c.text;
    }
}

} // namespace
