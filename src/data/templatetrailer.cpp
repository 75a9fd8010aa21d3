// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/templatetrailer.h"

#include "data/convert.h"
#include "data/customtemplate.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <set>

namespace {

const std::string Heading = "[Abstractix]";
constexpr int FirstLine = 721; ///< of the file: the trailer's heading
constexpr char32_t MaxCodePoint = 0x10FFFF;

class Malformed
{
public:
    explicit Malformed(std::string reason)
        : reason(std::move(reason))
    {
    }
    std::string reason;
};

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

/// The code points of UTF-8 text; a byte that starts no valid sequence stands for U+FFFD.
std::u32string codePoints(std::string_view utf8)
{
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + size_t(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto trail = static_cast<unsigned char>(utf8[i + size_t(k)]);
            valid = (trail & 0xC0) == 0x80;
            c = (c << 6) | (trail & 0x3F);
        }
        valid = valid && c <= MaxCodePoint && !(c >= 0xD800 && c <= 0xDFFF)
                && c >= (length == 2   ? 0x80u
                         : length == 3 ? 0x800u
                         : length == 4 ? 0x10000u
                                       : 0u);
        out += valid ? c : U'\uFFFD';
        i += valid ? size_t(length) : 1;
    }
    return out;
}

std::string escaped(std::string_view utf8)
{
    static const char *const Hex = "0123456789ABCDEF";
    std::string out;
    for (const char32_t c : codePoints(utf8)) {
        if (c == U'\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            const int digits = c > 0xFFFF ? 8 : 4;
            out += c > 0xFFFF ? "\\U" : "\\u";
            for (int k = digits - 1; k >= 0; --k)
                out += Hex[(c >> (4 * k)) & 0xF];
        }
    }
    return out;
}

std::string unescaped(std::string_view value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (i + 1 < value.size() && value[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        const size_t digits = i + 1 < value.size() && value[i + 1] == 'U' ? 8 : 4;
        if (i + 1 >= value.size() || (value[i + 1] != 'u' && value[i + 1] != 'U') || i + 2 + digits > value.size())
            throw Malformed("a backslash that starts no \\uXXXX, \\U00XXXXXX or \\\\");
        char32_t c = 0;
        for (size_t k = 0; k < digits; ++k) {
            const int digit = hexDigitValue(value[i + 2 + k]);
            if (digit < 0)
                throw Malformed("a \\u escape with a character that is no hexadecimal digit");
            c = (c << 4) | char32_t(digit);
        }
        if (c > MaxCodePoint || (c >= 0xD800 && c <= 0xDFFF))
            throw Malformed("a \\u escape that names no character");
        appendUtf8(out, c);
        i += 1 + digits;
    }
    return out;
}

/// A decimal number from `low` to `high`, plainly written.
std::optional<int> numberIn(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text[0] == '0' || value < low
        || value > high)
        return std::nullopt;
    return value;
}

std::vector<int> questionNumbers(std::string_view value)
{
    std::set<int> numbers;
    while (!value.empty()) {
        const size_t space = value.find(' ');
        const std::optional<int> number = numberIn(value.substr(0, space), 1, MaxQuestions);
        if (!number)
            throw Malformed("skipped= holds something that is no question number");
        numbers.insert(*number);
        value = space == std::string_view::npos ? std::string_view() : value.substr(space + 1);
    }
    return {numbers.begin(), numbers.end()};
}

void readEntry(TemplateTrailer &trailer, std::string_view line)
{
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        throw Malformed("a byte that is no printable ASCII");
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        throw Malformed("no '=' between key and value");
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == "skipped") {
        trailer.skipped = questionNumbers(value);
    } else if (key == "set") {
        trailer.set = unescaped(value);
    } else if (key == "primary") {
        trailer.primary = unescaped(value);
    } else if (key == "secondary") {
        trailer.secondary = unescaped(value);
    } else if (key.starts_with("line ")) {
        const std::optional<int> n = numberIn(key.substr(5), 1, TemplateLineCount);
        if (!n || !isTemplateTextLine(*n))
            throw Malformed("a line key that names no text line of the 720");
        trailer.lines[*n] = unescaped(value);
    }
}

} // namespace

std::string writeTemplateTrailer(const TemplateTrailer &trailer)
{
    std::string out = Heading + "\r\n";
    const auto entry = [&](std::string_view key, std::string_view value) {
        out.append(key).append("=").append(value).append("\r\n");
    };
    if (!trailer.skipped.empty()) {
        std::string numbers;
        for (const int n : trailer.skipped)
            numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
        entry("skipped", numbers);
    }
    entry("set", escaped(trailer.set));
    entry("primary", escaped(trailer.primary));
    if (!trailer.secondary.empty())
        entry("secondary", escaped(trailer.secondary));
    for (const auto &[n, text] : trailer.lines)
        entry("line " + std::to_string(n), escaped(text));
    return out;
}

TrailerReading readTemplateTrailer(std::string_view rest)
{
    TrailerReading reading;
    // The program's text files end at 0x1A.
    rest = rest.substr(0, rest.find('\x1A'));
    int lineNumber = FirstLine;
    const auto nextLine = [&rest] {
        const size_t cr = rest.find('\r');
        const std::string_view line = rest.substr(0, cr);
        rest = cr == std::string_view::npos ? std::string_view() : rest.substr(cr + 1);
        if (rest.starts_with('\n'))
            rest.remove_prefix(1);
        return line;
    };
    if (rest.empty() || nextLine() != Heading)
        return reading;
    try {
        if (rest.size() > MaxTrailerBytes)
            throw Malformed("more bytes than a trailer holds");
        while (!rest.empty()) {
            ++lineNumber;
            if (const std::string_view line = nextLine(); !line.empty())
                readEntry(reading.trailer, line);
        }
    } catch (const Malformed &malformed) {
        reading.trailer = {};
        reading.problem = "line " + std::to_string(lineNumber) + ": " + malformed.reason;
    }
    return reading;
}

TrailerReading readTemplateTrailer(std::istream &rest)
{
    std::string bytes;
    std::istreambuf_iterator<char> it(rest), end;
    for (; it != end && bytes.size() <= MaxTrailerBytes + Heading.size() + 2; ++it)
        bytes += *it;
    return readTemplateTrailer(bytes);
}
