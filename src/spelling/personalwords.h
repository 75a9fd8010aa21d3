// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

/// The user's own words for one language: a plain UTF-8 file, one word a line, kept in
/// the user's data folder, beside the settings store. The program never writes less of it
/// than it holds: a new word goes at its end, every byte before it kept.
namespace PersonalWords {

/// The largest word list that is read; a larger file is left as it is.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

/// The words of a word-list file's bytes: one a line (LF or CR LF), blanks trimmed, empty
/// lines, lines with inner spaces and invalid UTF-8 left out.
QStringList parse(QByteArrayView bytes);

/// The file's bytes for `words`, one a line, each ending in LF.
QByteArray serialize(const QStringList &words);

/// The word-list file of a language (by its file stem, e.g. "english"), in the data
/// folder that QStandardPaths names; none when there is no home to hold one.
std::optional<QString> fileName(const QString &languageStem);

/// A language's list as read from its file.
struct WordList
{
    QStringList words;
    /// Why no word can be added to the file (no data folder, too large, unreadable), or nothing.
    std::optional<QString> problem;
};

/// The words of a language's list; none when the file does not exist.
WordList load(const QString &languageStem);

/// Adds a word at the end of a language's list, which is otherwise kept byte for byte;
/// the reason of a failure, or nothing. A list that cannot be read whole is not written.
std::optional<QString> append(const QString &languageStem, const QString &word);

} // namespace PersonalWords
