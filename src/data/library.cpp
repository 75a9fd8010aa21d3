// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/library.h"

#include "data/libraryreader.h"

#include <cassert>

namespace {

constexpr uint32_t inverseModulo224(uint32_t m)
{
    for (uint32_t candidate = 1; candidate < 224; ++candidate)
        if (m * candidate % 224 == 1)
            return candidate;
    return 0;
}

constexpr uint32_t InverseMultiplier = inverseModulo224(ScrambleMultiplier);
static_assert(InverseMultiplier != 0, "the multiplier must be invertible modulo 224");

} // namespace

uint8_t descrambleByte(uint8_t stored)
{
    const uint32_t product = (uint32_t{stored} - 32u) * ScrambleMultiplier;
    return static_cast<uint8_t>(product % 224u + 32u);
}

uint8_t scrambleByte(uint8_t plain)
{
    assert(plain >= 32);
    return static_cast<uint8_t>((uint32_t{plain} - 32u) * InverseMultiplier % 224u + 32u);
}

std::string descrambleLine(TextLineReader &file)
{
    std::string line = file.readLine();
    for (char &c : line)
        c = static_cast<char>(descrambleByte(static_cast<uint8_t>(c)));
    return line;
}

std::string scrambleLine(std::string_view plain)
{
    std::string stored(plain);
    for (char &c : stored)
        c = static_cast<char>(scrambleByte(static_cast<uint8_t>(c)));
    return stored;
}

aTemplate loadLibrary(std::string_view bytes)
{
    TextLineReader file(bytes);
    LibraryReader reader;
    reader.readHeader(descrambleLine(file));
    while (!file.atEnd())
        if (reader.readLine(descrambleLine(file)).use == LibraryLine::Use::TooManyQuestions)
            break; // nothing after a 17th question is read
    return reader.take();
}

aTemplate loadLibraryFile(const std::filesystem::path &path)
{
    return loadLibrary(readFileBytes(path).value_or(std::string{}));
}
