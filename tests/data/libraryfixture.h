// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/library.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// A stored question library made from plain lines: each line scrambled as the library
/// tool stores it, every line ending in CR LF.
inline std::string storedLibrary(std::initializer_list<std::string_view> plainLines)
{
    TextLineWriter writer;
    for (std::string_view line : plainLines)
        writer.writeLine(scrambleLine(line));
    return writer.bytes();
}
