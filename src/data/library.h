// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"
#include "data/textlines.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// The multiplier of the byte substitution with which question libraries are stored.
/// It is odd and has no factor 7, so it is invertible modulo 224; every library that the
/// program reads was prepared with this value.
inline constexpr uint32_t ScrambleMultiplier = 157;

/// The plain byte of a stored byte: ((b - 32) * M) mod 224 + 32 in 32-bit unsigned
/// arithmetic. Always 32 or above.
uint8_t descrambleByte(uint8_t stored);

/// The stored byte of a plain byte from 32 to 255 (the inverse substitution).
uint8_t scrambleByte(uint8_t plain);

/// Reads the next line and descrambles it; at the end it returns an empty line.
std::string descrambleLine(TextLineReader &file);

/// Scrambles one plain line for storing. Bytes below 32 cannot be stored and are not
/// allowed here.
std::string scrambleLine(std::string_view plain);

/// Loads a question library from its stored bytes into an empty template. Lines beyond
/// the limits (a 17th question with its samples and patterns, a 5th sample, an 11th
/// pattern, a Sample: or Choice line before the first Question) are ignored.
aTemplate loadLibrary(std::string_view bytes);

/// Loads a library file; a file that cannot be opened reads as an empty file.
aTemplate loadLibraryFile(const std::filesystem::path &path);
