// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

/// What the RTF reader does with a control word, grouped a line a kind.
// clang-format off
enum class RtfWord {
    Unknown,
    // document
    Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont, DefaultLanguage, DefaultEastAsianLanguage,
    // destinations
    SkipDestination, FontTable, ColorTable,
    // font and colour tables
    FontCharset, Red, Green, Blue,
    // characters
    Plain, Bold, Italic, Underline, UnderlineNone, FontSize, Color, Font,
    UnicodeSkip, Unicode,
    // the language of Western text, and of Chinese and Japanese text
    Language, EastAsianLanguage,
    // the fonts for Western and for double-byte text: \loch \hich \dbch with \afN
    SingleByteText, DoubleByteText, AssociatedFont,
    // paragraphs
    Pard, Par, Line, Tab, Cell,
    AlignLeft, AlignCenter, AlignRight, AlignJustify,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
    // a character of its own: \emdash, \bullet, \lquote...
    Character,
};
// clang-format on

struct RtfWordInfo
{
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0; ///< for RtfWord::Character
};

/// The meaning of control word `name` (its letters, without the backslash).
RtfWordInfo rtfWordOf(QByteArrayView name);
