// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

/// Character sets as RTF names them: `\fcharsetN` of a font and `\ansicpgN` of a document.
namespace RtfCharsets {

/// The `\fcharset` value of a font that takes the document's code page.
inline constexpr int DefaultCharset = 1;

/// The converter name for the bytes of a font with `\fcharsetN`, or nullptr when the
/// value names no code page that the converters know (the font then takes the
/// document's code page).
const char *codecOfCharset(int charset);

/// The converter name for Windows code page `codePage` (`\ansicpgN`); Windows-1252
/// for code pages that the converters do not know.
const char *codecOfCodePage(int codePage);

/// The font character set that goes with Windows code page `codePage` (0 when none does).
int charsetOfCodePage(int codePage);

/// The first of the program's character sets (0 Windows-1252, 204 Windows-1251,
/// 134 GBK) whose code page holds all of `text`, or -1 when none does.
int charsetHolding(QStringView text);

/// Whether the code page of `charset` writes characters in two bytes (GBK, Shift-JIS,
/// Big5, Korean).
bool isDoubleByte(int charset);

/// Whether `charset` is one of the program's three character sets.
bool isProgramCharset(int charset);

} // namespace RtfCharsets
