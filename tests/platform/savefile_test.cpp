// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/savefile.h"

#include "platform/core/filename.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class SaveFile : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void write(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty, just like one with no content. Tests that need
    // to tell them apart also look at files().
    QByteArray read(const char *name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The names come sorted, so an expected list has to be in that order. A link to a file is
    // listed as well.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(SaveFile, WritesANewFileAndReplacesAnOldOne)
{
    // The same name is written three times: as a new file, over a shorter one, and with nothing at
    // all, which must leave an empty file and no remains of the longer text.
    for (const QByteArray &content : {QByteArray("first\r\n"), QByteArray("second, longer\r\n"), QByteArray()}) {
        EXPECT_EQ(saveFileContents(path("out.doc"), content), std::nullopt);
        EXPECT_EQ(read("out.doc"), content);
    }
    // Because an unreadable file also reads as empty, this is what shows that the last, empty save
    // left a file, and that no second name stayed beside it.
    EXPECT_EQ(files(), QStringList{QStringLiteral("out.doc")});
}

TEST_F(SaveFile, AFailureHalfwayLeavesTheOldFileAndNoTemporaryOne)
{
    write("out.doc", "old");
    std::optional<QString> failure;
    {
        // 5000 bytes against a limit of 100, so the save fails after it has begun. The limit's
        // object is gone before the checks, and the result is declared outside the block to
        // outlast it.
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

TEST_F(SaveFile, ALinkToAFileHasItsTargetWrittenAndStaysALink)
{
    write("target.doc", "old");
    ASSERT_TRUE(QFile::link(path("target.doc"), path("link.doc")));
    EXPECT_EQ(saveFileContents(path("link.doc"), "new"), std::nullopt);
    EXPECT_EQ(read("target.doc"), "new");
    // Putting a new file over the link's own name would turn the link into a regular file and
    // leave the target with its old text.
    EXPECT_TRUE(QFileInfo(path("link.doc")).isSymLink());
    EXPECT_EQ(files(), (QStringList{QStringLiteral("link.doc"), QStringLiteral("target.doc")}));
}

TEST_F(SaveFile, TheReplacementKeepsTheOldFilesPermissions)
{
    write("out.doc", "old");
    // chmod ignores the umask, so the mode is exactly 0640. With the common umask of 022 a newly
    // created file would get 0644, so the mode has to be carried over from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(path("out.doc")).constData(), 0640), 0);
    ASSERT_EQ(saveFileContents(path("out.doc"), "new"), std::nullopt);
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(path("out.doc")).constData(), &status), 0);
    // The mask drops the file type bits, which st_mode holds too.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

/// A name that is not a regular file, made in the test folder, and what it is.
struct NotAFileCase
{
    const char *name;
    // Gets the name to create and the folder, where a link's target can be put beside it.
    std::function<void(const QString &path, const QString &dir)> make;
    // For a link this is the kind of what it leads to, not the link itself.
    FileKind kind;
};

void makeFifo(const QString &path, const QString &)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

void makeSocket(const QString &path, const QString &)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // Strictly less, so that a zero byte of the cleared address remains after the copied name and
    // ends it.
    ASSERT_LT(size_t(bytes.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    // Binding is what creates the name in the folder. Closing the descriptor does not remove it,
    // so the socket file is still there when the test runs.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

// Adds the parameter to the SaveFile fixture, whose folder and helpers the refusal test uses.
class SaveFileRefuses : public SaveFile, public testing::WithParamInterface<NotAFileCase>
{
};

TEST_P(SaveFileRefuses, ANameThatIsNotARegularFileAndLeavesItAsItWas)
{
    const QString name = path("out.doc");
    GetParam().make(name, m_dir.path());
    // Taken before the save, to show afterwards that the refused name is still the same kind of
    // thing.
    const FileKind before = fileKind(name);
    const std::optional<QString> failure = saveFileContents(name, "text");
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith(QString::fromUtf8("不是普通文件(Not a regular file): ") + name))
        << failure->toStdString();
    EXPECT_TRUE(failure->contains(describeFileKind(GetParam().kind))) << failure->toStdString();
    EXPECT_EQ(fileKind(name), before);
    // A second check, without fileKind: a regular file under this name that is not a link would
    // mean that the save had replaced it.
    EXPECT_FALSE(QFileInfo(name).isFile() && !QFileInfo(name).isSymLink());
    // No temporary file is left beside it.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.tmp-*")}, QDir::AllEntries | QDir::System).isEmpty());
}

// Each kind is tried under its own name or through a link. The names of the cases become parts of
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveFileRefuses,
    testing::Values(NotAFileCase{"Fifo", makeFifo, FileKind::Pipe},
                    NotAFileCase{"LinkToFifo",
                                 [](const QString &path, const QString &dir) {
                                     makeFifo(dir + QStringLiteral("/pipe"), dir);
                                     ASSERT_TRUE(QFile::link(dir + QStringLiteral("/pipe"), path));
                                 },
                                 FileKind::Pipe},
                    NotAFileCase{"Folder",
                                 [](const QString &path, const QString &) { ASSERT_TRUE(QDir().mkdir(path)); },
                                 FileKind::Folder},
                    NotAFileCase{"LinkToDevice",
                                 [](const QString &path, const QString &) {
                                     ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
                                 },
                                 FileKind::Device},
                    NotAFileCase{"Socket", makeSocket, FileKind::Socket},
                    NotAFileCase{"LinkToNothing",
                                 [](const QString &path, const QString &dir) {
                                     // The target is never made. The link leads nowhere, counts as
                                     // Other, and is refused instead of having its target created.
                                     ASSERT_TRUE(QFile::link(dir + QStringLiteral("/missing"), path));
                                 },
                                 FileKind::Other}),
    [](const testing::TestParamInfo<NotAFileCase> &info) { return std::string(info.param.name); });

TEST_F(SaveFile, ANameWithBytesThatAreNotUtf8IsWrittenUnderThoseBytes)
{
    // Neither 0xFF nor 0xFE occurs in UTF-8, and E4 B8 is the start of a three-byte character
    // without its last byte.
    const QByteArray bytes = QFile::encodeName(m_dir.path()) + "/abstract-\xff\xfe-\xe4\xb8.doc";
    const QString name = fileNameFromBytes(bytes);
    EXPECT_EQ(saveFileContents(name, "text"), std::nullopt);
    // Opened by the raw bytes, so the check does not depend on the name conversion that the save
    // went through.
    const int fd = ::open(bytes.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Cleared and longer than the four bytes expected, so the content ends in a zero byte when it
    // is made into a QByteArray below.
    char content[8] = {};
    EXPECT_EQ(::read(fd, content, sizeof content), 4);
    ::close(fd);
    EXPECT_EQ(QByteArray(content), "text");
    EXPECT_EQ(fileKind(name), FileKind::Regular);
    ::unlink(bytes.constData()); // Qt, which would clean the folder up, cannot name it
}

} // namespace
