// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The four commands of abstractix-lib. Each returns the process's exit code (0 on
// success, 1 on any error or failure) and explains every failure on `err`; a command
// that fails writes no target file, and none writes over its source.

/// Plain UTF-8 text to a stored library in the language's code page; refused when
/// `check` finds an error in the library alone.
int encodeCommand(const QString &source, const QString &target, QTextStream &err);

/// A stored library to plain UTF-8 text, lines ended with LF; refused for an empty
/// library and for bytes that no source gives.
int decodeCommand(const QString &source, const QString &target, QTextStream &err);

/// Checks sources, libraries and template-set folders; findings go to `out` as
/// "file:line: message". Warnings, for matters of style, alone do not fail the check.
int checkCommand(const QStringList &paths, QTextStream &out, QTextStream &err);

/// Writes list.lst from a UTF-8 source of line pairs (folder name, display name).
int listCommand(const QString &source, const QString &target, QTextStream &err);
