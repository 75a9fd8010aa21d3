// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/filename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr char16_t EscapeBase = 0xDC00; // U+DC80..U+DCFF hold the bytes 0x80..0xFF

/// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
qsizetype validSequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t minimum = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

/// A run of valid UTF-8 as it stands: a byte order mark too is part of a name.
QString decodeRun(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

} // namespace

QString fileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = validSequenceLength(bytes.sliced(at));
        if (length > 0) {
            at += length;
            continue;
        }
        name += decodeRun(bytes.sliced(runStart, at - runStart));
        name += QChar(char16_t(EscapeBase + uchar(bytes[at])));
        runStart = ++at;
    }
    name += decodeRun(bytes.sliced(runStart));
    return name;
}

QByteArray fileNameBytes(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size() * 3);
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        const bool pairedLow = at > 0 && name[at - 1].isHighSurrogate();
        if (unit < EscapeBase + 0x80 || unit > EscapeBase + 0xFF || pairedLow)
            continue;
        bytes += name.sliced(runStart, at - runStart).toUtf8();
        bytes += char(unit - EscapeBase);
        runStart = at + 1;
    }
    bytes += name.sliced(runStart).toUtf8();
    return bytes;
}

FileKind fileKind(const QString &name)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(fileNameBytes(name).constData(), &status) != 0)
        return FileKind::Missing;
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return FileKind::Regular;
    case S_IFDIR:
        return FileKind::Folder;
    case S_IFIFO:
        return FileKind::Pipe;
    case S_IFCHR:
    case S_IFBLK:
        return FileKind::Device;
    case S_IFSOCK:
        return FileKind::Socket;
    default:
        return FileKind::Other;
    }
#else
    const QFileInfo info(name);
    if (!info.exists())
        return FileKind::Missing;
    return info.isFile() ? FileKind::Regular : info.isDir() ? FileKind::Folder : FileKind::Other;
#endif
}

std::optional<QString> cannotRead(const QString &name)
{
#ifdef Q_OS_UNIX
    // Without waiting, should a FIFO have taken the file's place since it was looked at.
    const int fd = ::open(fileNameBytes(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return std::nullopt;
#else
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return std::nullopt;
#endif
}

QString describeFileKind(FileKind kind)
{
    switch (kind) {
    case FileKind::Missing:
        return QStringLiteral("nothing");
    case FileKind::Regular:
        return QStringLiteral("a file");
    case FileKind::Folder:
        return QStringLiteral("a folder");
    case FileKind::Pipe:
        return QStringLiteral("a FIFO (named pipe)");
    case FileKind::Device:
        return QStringLiteral("a device");
    case FileKind::Socket:
        return QStringLiteral("a socket");
    case FileKind::Other:
        break;
    }
    return QStringLiteral("not a file");
}

QString notRegularFileMessage(const QString &name, FileKind kind)
{
    return QString::fromUtf8("不是普通文件(Not a regular file): %1 (%2)")
        .arg(QDir::toNativeSeparators(name), describeFileKind(kind));
}
