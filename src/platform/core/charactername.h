// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// A character as the user can tell it from any look-alike: its code point and its
/// Unicode name, "U+0430 CYRILLIC SMALL LETTER A".
QString characterName(char32_t codePoint);
