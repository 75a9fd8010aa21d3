// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a custom template keeps after its 720 lines, where a reader of those lines never
/// looks: the skipped questions, the template set and languages it was saved with, and
/// the Unicode text of each line whose code page lost a character. ASCII lines ending in
/// CR LF, headed "[Abstractix]", one `key=value` a line:
///
///     [Abstractix]
///     skipped=2 5
///     set=structured
///     primary=chinese
///     secondary=english
///     line 2=\u2265 5 \u03bcm
///
/// In a `line N` value every non-ASCII character (and every control character) is
/// written \uXXXX, or \U00XXXXXX beyond the Basic Multilingual Plane, and a backslash \\.
/// Keys that this version does not know are passed over.
struct TemplateTrailer
{
    std::vector<int> skipped;         ///< question numbers, ascending
    std::string set;                  ///< the template set's folder
    std::string primary;              ///< the primary language's file stem
    std::string secondary;            ///< the secondary's; empty in one-language mode
    std::map<int, std::string> lines; ///< line number (1 to 720) to its text in UTF-8

    bool operator==(const TemplateTrailer &) const = default;
};

/// The trailer's lines, each ending in CR LF.
std::string writeTemplateTrailer(const TemplateTrailer &trailer);

/// What follows line 720 of a custom template.
struct TrailerReading
{
    /// The trailer; empty when there is none or it is malformed.
    TemplateTrailer trailer;
    /// Why the trailer was passed over, in English, naming the file's line; nothing when
    /// it was read or when the file has none (nothing after line 720, or lines that do
    /// not start with the trailer's heading).
    std::optional<std::string> problem;
};

/// Reads the trailer from the bytes after line 720. A malformed trailer is passed over
/// whole, never half: the result then holds a problem and an empty trailer.
TrailerReading readTemplateTrailer(std::string_view rest);
/// The same from the stream that readCustomTemplate has read 720 lines of; reads at
/// most MaxTrailerBytes.
TrailerReading readTemplateTrailer(std::istream &rest);

/// More than this after line 720 is no trailer that this program wrote.
inline constexpr size_t MaxTrailerBytes = 16 * 1024 * 1024;
