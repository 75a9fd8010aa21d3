// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/rtfcontrolwords.h"
#include "platform/rtf/rtftokenizer.h"

/// Character formatting as an RTF group holds it.
struct RtfCharacter
{
    static constexpr int DefaultHalfPoints = 24;

    int font = -1; ///< -1: the document's default font
    int halfPoints = DefaultHalfPoints;
    int color = 0; ///< index in the colour table; 0 is "auto"
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool doubleByteText = false; ///< after \dbch, \afN names the font of double-byte text
    int doubleByteFont = -1;
    int language = -1;          ///< \langN: a Windows language code, -1 for none
    int eastAsianLanguage = -1; ///< \langfeN, for Chinese and Japanese text

    /// Applies control word `word`; false when it sets no character formatting.
    bool apply(RtfWord word, const RtfToken &token);
};
