// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Raised when a text does not hold an integer; its message is
/// "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(std::string_view text);
    const std::string &text() const { return m_text; }

private:
    std::string m_text;
};

/// The decimal integer in `text`: an optional sign and at least one digit, nothing else,
/// within the 32-bit range. Throws ConversionError otherwise.
int32_t strToInt(std::string_view text);

/// The value of a hexadecimal digit in either case, -1 for any other character.
int hexDigitValue(char c);
