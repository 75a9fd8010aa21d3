// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The tokens of a pattern with a meaning of their own.
inline constexpr std::string_view OpenListToken = "(";
inline constexpr std::string_view SeparatorToken = "/";
inline constexpr std::string_view CloseListToken = ")";
inline constexpr std::string_view DotsToken = "...";
inline constexpr std::string_view EllipsisToken = "\xA1\xAD"; ///< the GB2312 ellipsis

/// Whether the pattern reader makes a blank of `token`.
bool isBlankToken(std::string_view token);

/// One element of a sentence pattern, in reading order.
struct PatternElement
{
    enum class Kind { Label, Blank, List };

    Kind kind = Kind::Label;
    std::string text;                      ///< Label: one token of label text
    std::vector<std::string> alternatives; ///< List: its alternatives, unconverted
    bool closed = true;                    ///< List: false when the pattern ended before ")"

    bool operator==(const PatternElement &) const = default;
};

/// Reads a sentence pattern into its elements: label tokens, blanks ("..." or the GB2312
/// ellipsis) and choice lists "( a / b )". Words or characters are split off with the
/// tokenizer of `charset`. A list left open at the end of the pattern is closed there
/// with the alternatives read so far.
class PatternReader
{
public:
    PatternReader(int charset, std::string pattern);

    /// The next element, or nothing once the pattern is used up.
    std::optional<PatternElement> next();

private:
    PatternElement readList();

    int m_charset;
    std::string m_rest;
};

/// All elements of a pattern.
std::vector<PatternElement> readPattern(int charset, const std::string &pattern);

/// Joins label tokens as the answer form does: with one space in word languages,
/// directly in the double-byte ones.
void appendToken(int charset, std::string &text, const std::string &token);
