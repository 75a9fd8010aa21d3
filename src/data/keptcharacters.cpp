// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/keptcharacters.h"

namespace KeptCharacters {

namespace {
constexpr size_t MaxDigits = 7; // U+10FFFF is 1114111
constexpr char32_t MaxCodePoint = 0x10FFFF;
} // namespace

void append(std::string &bytes, char32_t codePoint)
{
    bytes += Mark;
    bytes += std::to_string(static_cast<unsigned long>(codePoint));
    bytes += Mark;
}

std::optional<Kept> at(std::string_view bytes)
{
    if (bytes.empty() || bytes[0] != Mark)
        return std::nullopt;
    char32_t codePoint = 0;
    size_t i = 1;
    for (; i < bytes.size() && i <= MaxDigits && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
        codePoint = codePoint * 10 + char32_t(bytes[i] - '0');
    if (i == 1 || i >= bytes.size() || bytes[i] != Mark || codePoint > MaxCodePoint
        || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return Kept{codePoint, i + 1};
}

std::string asQuestionMarks(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        if (const std::optional<Kept> kept = at(bytes.substr(i))) {
            out += '?';
            i += kept->length;
        } else {
            out += bytes[i++];
        }
    }
    return out;
}

} // namespace KeptCharacters
