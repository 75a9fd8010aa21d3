// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/// The lines of a plain UTF-8 source. A line ends at LF; a CR right before the LF goes
/// with it, so CR LF sources read like LF ones. A UTF-8 byte-order mark at the very start
/// is skipped.
struct SourceLines
{
    std::vector<std::string_view> lines;
    bool lastLineEnded = true; ///< false when the source's last line has no LF
};

SourceLines splitSourceLines(std::string_view utf8);

/// One source line in a language's code page, and why it cannot be stored if it cannot.
struct EncodedLine
{
    std::string bytes; ///< as far as it goes: what the code page cannot hold becomes '?'
    QString problem;   ///< empty when the line can be stored
    bool ok() const { return problem.isEmpty(); }
};

/// Converts one UTF-8 line to the code page of `charset`. Refused: invalid UTF-8, control
/// characters (below 32, which no stored line can hold) and characters that the code page
/// cannot hold exactly; the line is converted as far as it goes all the same.
EncodedLine encodeSourceLine(int charset, std::string_view utf8);

/// Characters for a message: 'é' (U+00E9), and U+0009 alone for invisible ones.
QString describeCharacters(const QString &chars);
