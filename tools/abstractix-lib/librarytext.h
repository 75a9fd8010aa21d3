// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/// The plain lines of one question library, in its language's code page: what the program
/// reads after descrambling, whether they came from a UTF-8 source or a stored library.
struct LibraryText
{
    QString file;
    int row = 0; ///< the language's row of LanguageTable
    std::vector<std::string> lines;
    bool lastLineEnded = true; ///< false when the last line has no line end
};

/// The language row named by a file's stem (english.txt, english.lib: 1), or -1.
int languageOfFile(const QString &path);

/// Reads a UTF-8 source. A line that cannot be stored is reported and kept in the code
/// page as far as it goes.
LibraryText readSourceText(const QString &file, int row, std::string_view utf8, Findings &findings);

/// Reads a stored library as the program does (text lines, 0x1A ends it) and descrambles
/// it. Reported: stored bytes below 32, which no plain text gives, and bytes that are not
/// text of the language's code page.
LibraryText readStoredText(const QString &file, int row, std::string_view stored, Findings &findings);

/// The stored form: every line scrambled and ended with CR LF (the last one only when it
/// was ended in the source).
std::string storedBytes(const LibraryText &text);

/// The UTF-8 source form: every line ended with LF (the last one only when it was ended
/// in the library).
std::string sourceBytes(const LibraryText &text);
