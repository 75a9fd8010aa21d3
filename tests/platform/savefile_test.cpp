// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/savefile.h"

#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SaveFile : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void write(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const char *name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(SaveFile, WritesANewFileAndReplacesAnOldOne)
{
    for (const QByteArray &content : {QByteArray("first\r\n"), QByteArray("second, longer\r\n"), QByteArray()}) {
        EXPECT_EQ(saveFileContents(path("out.doc"), content), std::nullopt);
        EXPECT_EQ(read("out.doc"), content);
    }
    EXPECT_EQ(files(), QStringList{QStringLiteral("out.doc")});
}

TEST_F(SaveFile, AFailureHalfwayLeavesTheOldFileAndNoTemporaryOne)
{
    write("out.doc", "old");
    std::optional<QString> failure;
    {
        const FileSizeLimit tooSmall(100);
        failure = saveFileContents(path("out.doc"), QByteArray(5000, 'x'));
    }
    EXPECT_TRUE(failure.has_value());
    EXPECT_EQ(read("out.doc"), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("out.doc")});
}

TEST_F(SaveFile, AFolderThatDoesNotExistIsAFailure)
{
    const std::optional<QString> failure = saveFileContents(path("missing/out.doc"), "text");
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_FALSE(QFile::exists(path("missing/out.doc")));
}

} // namespace
