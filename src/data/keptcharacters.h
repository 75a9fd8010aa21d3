// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A character that a language's code page cannot hold, kept inside that language's byte
/// string as the byte 0x1A, its code point in decimal and 0x1A again. No code page text
/// holds 0x1A (it ends the program's text files, and no double-byte character has it as
/// its trail byte), and the digits never change case, so the mark goes through joining
/// and tokenizing unharmed; decoding a text for the screen turns it back into the
/// character.
namespace KeptCharacters {

inline constexpr char Mark = '\x1A';

/// Appends the kept form of `codePoint` to `bytes`.
void append(std::string &bytes, char32_t codePoint);

/// The kept character that starts `bytes` and its length in bytes, if it does.
struct Kept
{
    char32_t codePoint;
    size_t length;
};
std::optional<Kept> at(std::string_view bytes);

/// `bytes` as the code page alone holds them: each kept character a '?', as a text that
/// the code page could not hold has always been written.
std::string asQuestionMarks(std::string_view bytes);

} // namespace KeptCharacters
