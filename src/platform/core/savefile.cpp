// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/savefile.h"

#include "platform/core/filename.h"

#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// The file that a save of `path` writes: the path itself, or where its links lead.
std::optional<QByteArray> resolvedTarget(const QByteArray &path)
{
    struct stat link;
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char *target = ::realpath(path.constData(), nullptr);
    if (!target)
        return std::nullopt;
    QByteArray resolved(target);
    std::free(target);
    return resolved;
}

/// A new, empty file beside `target`, created with the permissions a new file gets.
std::pair<int, QByteArray> createTemporaryBeside(const QByteArray &target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return {fd, name};
    }
    return {-1, {}};
}

bool writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t piece = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (piece < 0 && errno == EINTR)
            continue;
        if (piece <= 0)
            return false;
        written += qsizetype(piece);
    }
    return true;
}

// A name on Unix is bytes that need not be UTF-8, which QSaveFile cannot open: the save
// works on the name's own bytes, in the same steps (a new file beside, then a rename).
std::optional<QString> saveOnUnix(const QString &fileName, QByteArrayView bytes)
{
    const QByteArray path = fileNameBytes(fileName);
    struct stat existing;
    const bool exists = ::stat(path.constData(), &existing) == 0;
    struct stat link;
    const bool danglingLink = !exists && ::lstat(path.constData(), &link) == 0;
    if ((exists && !S_ISREG(existing.st_mode)) || danglingLink)
        return notRegularFileMessage(fileName, exists ? fileKind(fileName) : FileKind::Other);
    const std::optional<QByteArray> target = resolvedTarget(path);
    if (!target)
        return systemError();

    const auto [fd, temporary] = createTemporaryBeside(*target);
    if (fd < 0)
        return systemError();
    // The replacement keeps the permissions of the file it replaces.
    bool written = (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    QString failure = written ? QString() : systemError();
    if (::close(fd) != 0 && written) {
        written = false;
        failure = systemError();
    }
    if (written && ::rename(temporary.constData(), target->constData()) != 0) {
        written = false;
        failure = systemError();
    }
    if (!written) {
        ::unlink(temporary.constData());
        return failure;
    }
    return std::nullopt;
}

#else

std::optional<QString> saveWithQt(const QString &fileName, QByteArrayView bytes)
{
    const FileKind kind = fileKind(fileName);
    if (kind != FileKind::Missing && kind != FileKind::Regular)
        return notRegularFileMessage(fileName, kind);
    QSaveFile file(fileName);
    // Unbuffered, and written piece by piece: Qt reports a write that stops partway (a
    // disk that fills up) only on the next write, with its real reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 piece = file.write(bytes.data() + written, bytes.size() - written);
        if (piece <= 0)
            return file.errorString();
        written += qsizetype(piece);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

#endif

} // namespace

std::optional<QString> saveFileContents(const QString &fileName, QByteArrayView bytes)
{
#ifdef Q_OS_UNIX
    return saveOnUnix(fileName, bytes);
#else
    return saveWithQt(fileName, bytes);
#endif
}
