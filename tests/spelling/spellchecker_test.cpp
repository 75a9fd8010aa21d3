// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"
#include "spelling/spellchecker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Language; // the rows of the language table by name

// Waits until the language's dictionaries have loaded (or were found missing).
void waitForLoad(SpellChecker &checker, int language)
{
    checker.load(language);
    QTRY_VERIFY_WITH_TIMEOUT(checker.status(language) != SpellChecker::Status::Loading, 30000);
}

QStringList misspelledWords(SpellChecker &checker, int language, const QString &text)
{
    QStringList words;
    for (const WordRange &range : checker.misspelled(language, text))
        words.append(text.mid(range.start, range.length));
    return words;
}

// The folder of the personal word lists.
QString wordsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/words");
}

class Spelling : public testing::Test
{
protected:
    void SetUp() override
    {
        // The personal word lists go to a test folder of their own, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QDir(wordsFolder()).removeRecursively();
    }
    void TearDown() override { QDir(wordsFolder()).removeRecursively(); }
};

TEST_F(Spelling, MarksMisspelledEnglishAndRussianWordsOnceTheDictionaryIsReady)
{
    SpellChecker checker;
    // Nothing is marked before the dictionary has loaded: the window never waits for it.
    EXPECT_TRUE(checker.misspelled(English, u"We recieved the samples."_qs).isEmpty());
    waitForLoad(checker, English);
    ASSERT_EQ(checker.status(English), SpellChecker::Status::Ready);
    EXPECT_EQ(misspelledWords(checker, English, u"We recieved the samples."_qs), QStringList{u"recieved"_qs});
    // Either the US or the British dictionary is enough.
    EXPECT_TRUE(misspelledWords(checker, English, u"The colour and the color of the tumour."_qs).isEmpty());

    waitForLoad(checker, Russian);
    ASSERT_EQ(checker.status(Russian), SpellChecker::Status::Ready);
    const QString russian = QString::fromUtf8("Результаты исследованя показали эффективность.");
    EXPECT_EQ(misspelledWords(checker, Russian, russian), QStringList{QString::fromUtf8("исследованя")});
}

TEST_F(Spelling, SuggestsTheWordMeant)
{
    SpellChecker checker;
    waitForLoad(checker, English);
    EXPECT_TRUE(checker.suggestions(English, u"recieve"_qs).contains(u"receive"_qs));
}

TEST_F(Spelling, KnownAndIgnoredWordsAreNeverMarked)
{
    SpellChecker checker;
    waitForLoad(checker, English);
    ASSERT_TRUE(checker.isMisspelled(English, u"CrackNet"_qs));
    checker.addKnownWords(English, {u"CrackNet"_qs});
    EXPECT_FALSE(checker.isMisspelled(English, u"CrackNet"_qs));
    EXPECT_FALSE(checker.isMisspelled(English, u"cracknet"_qs));

    ASSERT_TRUE(checker.isMisspelled(English, u"Qinghuangxz"_qs));
    checker.ignore(English, u"Qinghuangxz"_qs);
    EXPECT_FALSE(checker.isMisspelled(English, u"Qinghuangxz"_qs));
    // Ignoring lasts for the run only.
    SpellChecker nextRun;
    waitForLoad(nextRun, English);
    EXPECT_TRUE(nextRun.isMisspelled(English, u"Qinghuangxz"_qs));
}

TEST_F(Spelling, PersonalWordsSurviveARestart)
{
    {
        SpellChecker checker;
        waitForLoad(checker, German);
        ASSERT_TRUE(checker.isMisspelled(German, u"Qzwetterblorf"_qs));
        EXPECT_EQ(checker.addPersonalWord(German, u"Qzwetterblorf"_qs), std::nullopt);
        EXPECT_FALSE(checker.isMisspelled(German, u"Qzwetterblorf"_qs));
    }
    SpellChecker nextRun;
    waitForLoad(nextRun, German);
    EXPECT_FALSE(nextRun.isMisspelled(German, u"Qzwetterblorf"_qs));
    QFile list(wordsFolder() + QStringLiteral("/german.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("Qzwetterblorf\n"));
}

TEST_F(Spelling, AMissingDictionaryIsReportedOnceAndMarksNothing)
{
    QTemporaryDir empty;
    SpellChecker checker;
    checker.setDictionaryFolders({empty.path()});
    QSignalSpy missing(&checker, &SpellChecker::dictionaryMissing);
    waitForLoad(checker, English);
    EXPECT_EQ(checker.status(English), SpellChecker::Status::Missing);
    EXPECT_TRUE(checker.misspelled(English, u"We recieved it."_qs).isEmpty());
    // Asking again starts no second loading, so no second report can follow.
    checker.load(English);
    EXPECT_EQ(checker.loadCount(English), 1);
    EXPECT_EQ(missing.count(), 1);
    EXPECT_EQ(missing.at(0).at(0).toInt(), English);
}

TEST_F(Spelling, ChineseAndJapaneseAreNotChecked)
{
    SpellChecker checker;
    EXPECT_EQ(checker.status(0), SpellChecker::Status::NotChecked);
    EXPECT_EQ(checker.status(Japanese), SpellChecker::Status::NotChecked);
    EXPECT_TRUE(checker.misspelled(Japanese, u"recieved"_qs).isEmpty());
}

} // namespace
