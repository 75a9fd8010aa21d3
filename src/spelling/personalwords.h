// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

/// The user's own words for one language: a plain UTF-8 file, one word a line, kept in
/// the user's data folder. It is the only thing the program keeps between runs.
namespace PersonalWords {

/// The words of a word-list file's bytes: one a line (LF or CR LF), blanks trimmed, empty
/// lines, lines with inner spaces and invalid UTF-8 left out.
QStringList parse(QByteArrayView bytes);

/// The file's bytes for `words`, one a line, each ending in LF.
QByteArray serialize(const QStringList &words);

/// The word-list file of a language (by its file stem, e.g. "english").
QString fileName(const QString &languageStem);

/// The words of a language's list; none when the file does not exist or cannot be read.
QStringList load(const QString &languageStem);

/// Replaces a language's list; the reason of a failure, or nothing.
std::optional<QString> save(const QString &languageStem, const QStringList &words);

} // namespace PersonalWords
