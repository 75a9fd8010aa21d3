// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read in each language's own notation, and which of them agree across two
// languages.
#include "check/textnumbers.h"
#include "data/languagetable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString kindText(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Count:
        return QStringLiteral("count");
    case NumberKind::Percent:
        return QStringLiteral("percent");
    case NumberKind::Year:
        return QStringLiteral("year");
    case NumberKind::PValue:
        return QStringLiteral("p");
    case NumberKind::Ratio:
        return QStringLiteral("ratio");
    case NumberKind::Fraction:
        return QStringLiteral("fraction");
    case NumberKind::Ordinal:
        return QStringLiteral("ordinal");
    case NumberKind::Enumerator:
        return QStringLiteral("enumerator");
    case NumberKind::Word:
        return QStringLiteral("word");
    }
    return {};
}

// "count 2347 [2,347]; p<0.05 [P<0.05]": each number's kind, value and written form.
std::string described(int language, const char *text)
{
    const QString t = QString::fromUtf8(text);
    QList<TextNumber> numbers = numbersIn(t, language);
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const TextNumber &a, const TextNumber &b) { return a.position < b.position; });
    QStringList parts;
    for (const TextNumber &n : numbers) {
        QString part = kindText(n.kind);
        if (n.kind == NumberKind::PValue)
            part += n.comparator;
        else
            part += u' ';
        part += QString::number(n.value, 'g', 12);
        if (n.kind == NumberKind::Ratio || n.kind == NumberKind::Fraction)
            part += (n.kind == NumberKind::Ratio ? u':' : u'/') + QString::number(n.second);
        parts += part + QStringLiteral(" [") + t.mid(n.position, n.length) + u']';
    }
    return parts.join(QStringLiteral("; ")).toStdString();
}

struct ReadCase
{
    int language;
    const char *text;
    const char *numbers;
};

const ReadCase ReadCases[] = {
    // Sample sizes: a comma groups in English and Japanese, is a decimal sign in French;
    // a full stop groups in German and Spanish; spaces group where the comma is decimal.
    {Language::English, "2,347 patients", "count 2347 [2,347]"},
    {Language::Japanese, "2,347例", "count 2347 [2,347]"},
    {Language::Chinese, "共纳入2347例", "count 2347 [2347]"},
    {Language::Chinese, "共纳入２３４７例", "count 2347 [２３４７]"},
    {Language::French, "2,347 g", "count 2.347 [2,347]"},
    {Language::French, "2\u00A0347 patients et 12 345 témoins", "count 2347 [2\u00A0347]; count 12345 [12 345]"},
    {Language::German, "2.347 Patienten", "count 2347 [2.347]"},
    {Language::Spanish, "2.347 pacientes", "count 2347 [2.347]"},
    {Language::Russian, "2\u202F347 пациентов", "count 2347 [2\u202F347]"},
    {Language::English, "1,234,567 records", "count 1234567 [1,234,567]"},
    // A comma that is no group sign in English: two numbers.
    {Language::English, "groups 1,21 and 3", "count 1 [1]; count 21 [21]; count 3 [3]"},
    // Decimals.
    {Language::English, "AUC 0.83", "count 0.83 [0.83]"},
    {Language::French, "ASC 0,83", "count 0.83 [0,83]"},
    {Language::Russian, "0,83", "count 0.83 [0,83]"},
    // Percentages, with or without a space before the sign.
    {Language::English, "12.5%", "percent 12.5 [12.5%]"},
    {Language::French, "12,5\u00A0%", "percent 12.5 [12,5\u00A0%]"},
    {Language::Chinese, "占12.5％", "percent 12.5 [12.5％]"},
    {Language::German, "10–20 %", "percent 10 [10]; percent 20 [20 %]"},
    // P values.
    {Language::English, "(P<0.05)", "p<0.05 [P<0.05]"},
    {Language::English, "P < .05", "p<0.05 [P < .05]"},
    {Language::French, "p < 0,05", "p<0.05 [p < 0,05]"},
    {Language::Chinese, "P值＜0.05", "p<0.05 [P值＜0.05]"},
    {Language::Russian, "р<0,05", "p<0.05 [р<0,05]"},
    {Language::German, "p = 0,03", "p=0.03 [p = 0,03]"},
    {Language::Spanish, "p ≤ 0,01", "p≤0.01 [p ≤ 0,01]"},
    // Confidence intervals and ranges: both ends, in each language's way of writing them.
    {Language::English, "1.21–2.17", "count 1.21 [1.21]; count 2.17 [2.17]"},
    {Language::French, "1,21 à 2,17", "count 1.21 [1,21]; count 2.17 [2,17]"},
    {Language::Chinese, "1.21～2.17", "count 1.21 [1.21]; count 2.17 [2.17]"},
    {Language::Japanese, "1.21〜2.17", "count 1.21 [1.21]; count 2.17 [2.17]"},
    {Language::Russian, "от 1,21 до 2,17", "count 1.21 [1,21]; count 2.17 [2,17]"},
    {Language::German, "1,21 bis 2,17", "count 1.21 [1,21]; count 2.17 [2,17]"},
    {Language::Spanish, "de 1,21 a 2,17", "count 1.21 [1,21]; count 2.17 [2,17]"},
    // Years where the text says so; four digits alone are a count.
    {Language::English, "in 2019", "year 2019 [2019]"},
    {Language::English, "from 2010 to 2019", "year 2010 [2010]; year 2019 [2019]"},
    {Language::Chinese, "2019年", "year 2019 [2019]"},
    {Language::Russian, "в 2019 г.", "year 2019 [2019]"},
    {Language::German, "seit 2019", "year 2019 [2019]"},
    {Language::English, "2019 records", "count 2019 [2019]"},
    // Ordinals and list numbers, told apart from counts.
    {Language::English, "the 1st and 2nd", "ordinal 1 [1]; ordinal 2 [2]"},
    {Language::Chinese, "第3", "ordinal 3 [3]"},
    {Language::Japanese, "3番目", "ordinal 3 [3]"},
    {Language::French, "le 2e jour", "ordinal 2 [2]"},
    {Language::German, "am 3. Tag", "ordinal 3 [3]"},
    {Language::Russian, "3-й день, 3-летний", "ordinal 3 [3]; count 3 [3]"},
    {Language::Spanish, "el 1.º día", "ordinal 1 [1]"},
    {Language::Chinese, "（1）方法", "enumerator 1 [1]"},
    // Ratios and fractions are pairs, not two counts.
    {Language::English, "1 : 3", "ratio 1:3 [1 : 3]"},
    {Language::Chinese, "1∶1", "ratio 1:1 [1∶1]"},
    {Language::English, "1/3", "fraction 1/3 [1/3]"},
    // Digits of names are no numbers.
    {Language::English, "COVID-19, H1N1 and SF-36", ""},
    // Number words.
    {Language::English, "three centres", "word 3 [three]"},
    {Language::German, "drei Zentren", "word 3 [drei]"},
    {Language::Chinese, "三个中心", "word 3 [三]"},
    {Language::Chinese, "十二个", "word 12 [十二]"},
};

TEST(TextNumbers, ReadInEachLanguagesNotation)
{
    for (const ReadCase &c : ReadCases)
        EXPECT_EQ(described(c.language, c.text), c.numbers) << LanguageTable[c.language].englishName << ": " << c.text;
}

struct AgreeCase
{
    int languageA;
    const char *a;
    int languageB;
    const char *b;
    bool same;
};

const AgreeCase AgreeCases[] = {
    {Language::French, "0,83", Language::English, "0.83", true},
    {Language::English, "P<0.05", Language::French, "p < 0,05", true},
    {Language::Chinese, "P＜0.05", Language::Russian, "р<0,05", true},
    {Language::Chinese, "2019年", Language::English, "in 2019", true},
    {Language::French, "2 347", Language::English, "2,347", true},
    {Language::German, "2.347", Language::Chinese, "2347", true},
    {Language::Spanish, "12,5 %", Language::Japanese, "12.5%", true},
    {Language::English, "three", Language::Chinese, "3", true},
    {Language::Chinese, "1∶3", Language::English, "1:3", true},
    // What must not agree.
    {Language::English, "in 2019", Language::English, "2,019", false},
    {Language::English, "1 : 3", Language::English, "1/3", false},
    {Language::French, "2,347", Language::English, "2,347", false},
    {Language::English, "P<0.05", Language::English, "P=0.05", false},
    {Language::English, "12%", Language::Chinese, "12", false},
    {Language::English, "0.83", Language::French, "0,38", false},
    {Language::Chinese, "第3", Language::English, "3", false},
};

TEST(TextNumbers, AgreeAcrossLanguages)
{
    for (const AgreeCase &c : AgreeCases) {
        const QList<TextNumber> a = numbersIn(QString::fromUtf8(c.a), c.languageA);
        const QList<TextNumber> b = numbersIn(QString::fromUtf8(c.b), c.languageB);
        ASSERT_FALSE(a.isEmpty()) << c.a;
        ASSERT_FALSE(b.isEmpty()) << c.b;
        EXPECT_EQ(sameNumber(a.front(), b.front()), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sameNumber(b.front(), a.front()), c.same) << c.b << " / " << c.a;
    }
}

TEST(TextNumbers, OrdinalsAndListNumbersAreNotCompared)
{
    EXPECT_FALSE(isCompared(NumberKind::Ordinal));
    EXPECT_FALSE(isCompared(NumberKind::Enumerator));
    EXPECT_TRUE(isCompared(NumberKind::Year));
}

} // namespace
