// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/personalwords.h"
#include "spelling/spellwords.h"

#include <gtest/gtest.h>

namespace {

QStringList checkedWords(const QString &text)
{
    QStringList words;
    for (const WordRange &range : wordsToCheck(text))
        words.append(text.mid(range.start, range.length));
    return words;
}

struct WordsCase
{
    const char *text;
    QStringList words;
};

class WordsToCheck : public testing::TestWithParam<WordsCase>
{
};

TEST_P(WordsToCheck, FindsTheWordsADictionaryJudges)
{
    EXPECT_EQ(checkedWords(QString::fromUtf8(GetParam().text)), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordsToCheck,
    testing::Values(WordsCase{"We studied bone density.", {u"We"_qs, u"studied"_qs, u"bone"_qs, u"density"_qs}},
                    // Inner apostrophes belong to the word; a closing quote does not.
                    WordsCase{"l’effet don't 'cited'", {u"l’effet"_qs, u"don't"_qs, u"cited"_qs}},
                    // Each part of a hyphenated word on its own.
                    WordsCase{"well-known long-term", {u"well"_qs, u"known"_qs, u"long"_qs, u"term"_qs}},
                    // Numbers, words with digits, capitals, single letters and units are left out.
                    WordsCase{"In 2021 the COVID-19 DNA of 5 mg x in H2O at 3 kHz",
                              {u"In"_qs, u"the"_qs, u"of"_qs, u"in"_qs, u"at"_qs}},
                    WordsCase{"Результаты ВОЗ показали", {u"Результаты"_qs, u"показали"_qs}}, WordsCase{"", {}},
                    WordsCase{"本研究 with 中文", {u"with"_qs}}));

struct ParseCase
{
    QByteArray bytes;
    QStringList words;
};

class PersonalWordList : public testing::TestWithParam<ParseCase>
{
};

TEST_P(PersonalWordList, ReadsOneWordALine)
{
    EXPECT_EQ(PersonalWords::parse(GetParam().bytes), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Files, PersonalWordList,
                         testing::Values(ParseCase{"CrackNet\nmetformin\n", {u"CrackNet"_qs, u"metformin"_qs}},
                                         ParseCase{"CrackNet\r\n  spaced  \r\n\r\n", {u"CrackNet"_qs, u"spaced"_qs}},
                                         ParseCase{"twice\ntwice\n", {u"twice"_qs}},
                                         // A line that is not one word, or not UTF-8, is no word.
                                         ParseCase{"two words\n\xff\xfe\nok", {u"ok"_qs}},
                                         ParseCase{QByteArray("\0\n", 2), {}}, ParseCase{"", {}},
                                         ParseCase{"Тирозин\n", {QString::fromUtf8("Тирозин")}}));

TEST(PersonalWordList, WritesWhatItReads)
{
    const QStringList words = {u"CrackNet"_qs, QString::fromUtf8("Тирозин"), u"l’effet"_qs};
    EXPECT_EQ(PersonalWords::serialize(words), QString::fromUtf8("CrackNet\nТирозин\nl’effet\n").toUtf8());
    EXPECT_EQ(PersonalWords::parse(PersonalWords::serialize(words)), words);
}

} // namespace
