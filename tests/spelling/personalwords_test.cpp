// SPDX-License-Identifier: GPL-3.0-or-later
// The word list file: a new word goes at its end and nothing of what it held is lost,
// whatever its size or content.
#include "data/languagetable.h"
#include "spelling/personalwords.h"
#include "spelling/spellchecker.h"
#include "support/scopedvariable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Language; // the rows of the language table by name

const QString Stem = QStringLiteral("english");

class WordListFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // The lists go to a test folder of their own, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        m_name = PersonalWords::fileName(Stem).value_or(QString());
        ASSERT_FALSE(m_name.isEmpty());
        QDir(QFileInfo(m_name).absolutePath()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_name).absolutePath()));
    }
    void TearDown() override { QDir(QFileInfo(m_name).absolutePath()).removeRecursively(); }

    void write(const QByteArray &bytes) const
    {
        QFile file(m_name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray read() const
    {
        QFile file(m_name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString m_name;
};

TEST_F(WordListFile, AFiveMegabyteListIsReadWholeAndKeptWhenAWordIsAdded)
{
    QByteArray bytes;
    for (int i = 0; i < 480'000; ++i)
        bytes += "Fachwort" + QByteArray::number(i) + '\n';
    ASSERT_GT(bytes.size(), 5'000'000);
    write(bytes);
    const PersonalWords::WordList list = PersonalWords::load(Stem);
    EXPECT_EQ(list.problem, std::nullopt);
    EXPECT_EQ(list.words.size(), 480'000);
    EXPECT_EQ(list.words.constLast(), QStringLiteral("Fachwort479999"));

    EXPECT_EQ(PersonalWords::append(Stem, QStringLiteral("Neuwort")), std::nullopt);
    EXPECT_EQ(read(), bytes + "Neuwort\n");
}

TEST_F(WordListFile, WhatALineCannotHoldIsKeptByteForByte)
{
    struct Case
    {
        const char *name;
        QByteArray before;
        QByteArray after;
    };
    const QByteArray binary = QByteArray("word\n\0\0\x01\xff\xfe\n", 12) + QByteArray(1'000'000, '\0') + "\xc3";
    const Case cases[] = {
        {"NoFileYet", {}, "CrackNet\n"},
        {"NoLineEndAtTheEnd", "alpha\r\nbeta", "alpha\r\nbeta\nCrackNet\n"},
        {"BinaryAndNulBytes", binary, binary + "\nCrackNet\n"},
        {"TheWordIsThere", "CrackNet\n", "CrackNet\n"},
    };
    for (const Case &c : cases) {
        QFile::remove(m_name);
        if (!c.before.isNull())
            write(c.before);
        EXPECT_EQ(PersonalWords::append(Stem, QStringLiteral("CrackNet")), std::nullopt) << c.name;
        EXPECT_EQ(read(), c.after) << c.name;
    }
}

TEST_F(WordListFile, AListTooLargeToReadIsLeftAsItIsAndSaidSo)
{
    {
        QFile file(m_name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(PersonalWords::MaxFileSize + 1)); // sparse: costs no disk
    }
    const PersonalWords::WordList list = PersonalWords::load(Stem);
    EXPECT_TRUE(list.words.isEmpty());
    ASSERT_TRUE(list.problem.has_value());
    EXPECT_TRUE(list.problem->contains(QDir::toNativeSeparators(m_name))) << list.problem->toStdString();
    const std::optional<QString> failure = PersonalWords::append(Stem, QStringLiteral("CrackNet"));
    EXPECT_EQ(failure, list.problem);
    EXPECT_EQ(QFileInfo(m_name).size(), PersonalWords::MaxFileSize + 1);
}

TEST_F(WordListFile, AListThatIsAFolderIsNotReplaced)
{
    ASSERT_TRUE(QDir().mkdir(m_name));
    const std::optional<QString> failure = PersonalWords::append(Stem, QStringLiteral("CrackNet"));
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QStringLiteral("Not a regular file"))) << failure->toStdString();
    EXPECT_TRUE(QFileInfo(m_name).isDir());
}

TEST_F(WordListFile, WithoutAHomeNoFileIsWrittenAndTheUserIsToldOnce)
{
    const ScopedVariable noHome("HOME", std::nullopt);
    const ScopedVariable noDataHome("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(PersonalWords::fileName(Stem), std::nullopt);
    // Where Qt would put the list without a home: below the root.
    const QString rootList = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const bool existedBefore = QFileInfo::exists(rootList);

    SpellChecker checker;
    const std::optional<QString> first = checker.addPersonalWord(English, QStringLiteral("CrackNet"));
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->contains(QStringLiteral("HOME is not set"))) << first->toStdString();
    EXPECT_EQ(checker.addPersonalWord(English, QStringLiteral("Qinghuangxz")), std::nullopt);
    if (!existedBefore) {
        EXPECT_FALSE(QFileInfo::exists(rootList)) << rootList.toStdString();
    }
}

} // namespace
