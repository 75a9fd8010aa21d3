// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

/// File names as the system holds them: bytes, which on Linux need not be UTF-8. Qt
/// decodes a name's stray bytes as U+FFFD and so loses them; these functions keep each
/// such byte as a lone surrogate (U+DC80 plus the byte) that turns back into the byte,
/// so a name given on the command line is opened and written exactly as it was given.
/// Every name that is valid UTF-8 reads as QFile::decodeName() reads it.

/// The name of `bytes`: UTF-8, each byte that is not part of a valid sequence kept.
QString fileNameFromBytes(QByteArrayView bytes);

/// The bytes of a name made by fileNameFromBytes() or typed by a user.
QByteArray fileNameBytes(QStringView name);

/// What a name stands for, its symbolic links followed.
enum class FileKind { Missing, Regular, Folder, Pipe, Device, Socket, Other };

FileKind fileKind(const QString &name);

/// Why a regular file cannot be opened for reading (e.g. "Permission denied"), or nothing.
std::optional<QString> cannotRead(const QString &name);

/// What a kind is, for a message: "a folder", "a FIFO (named pipe)"...
QString describeFileKind(FileKind kind);

/// The message for a name that may not be read or written as a file: "不是普通文件(Not a
/// regular file): NAME (a folder)".
QString notRegularFileMessage(const QString &name, FileKind kind);
