// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfcharacter.h"

#include <algorithm>

bool RtfCharacter::apply(RtfWord word, const RtfToken &token)
{
    const bool on = !token.hasParameter || token.parameter != 0;
    switch (word) {
    case RtfWord::Plain:
        *this = RtfCharacter();
        return true;
    case RtfWord::Bold:
        bold = on;
        return true;
    case RtfWord::Italic:
        italic = on;
        return true;
    case RtfWord::Underline:
        underline = on;
        return true;
    case RtfWord::UnderlineNone:
        underline = false;
        return true;
    case RtfWord::FontSize:
        // From 1 to 1638 points, the sizes that word processors offer.
        halfPoints = token.hasParameter ? std::clamp(token.parameter, 2, 3276) : DefaultHalfPoints;
        return true;
    case RtfWord::Color:
        color = std::max(token.parameter, 0);
        return true;
    case RtfWord::Font:
        font = token.hasParameter ? token.parameter : -1;
        return true;
    case RtfWord::SingleByteText:
    case RtfWord::DoubleByteText:
        doubleByteText = word == RtfWord::DoubleByteText;
        return true;
    case RtfWord::AssociatedFont:
        if (doubleByteText)
            doubleByteFont = token.parameter;
        return true;
    case RtfWord::Language:
        language = token.hasParameter ? token.parameter : -1;
        return true;
    case RtfWord::EastAsianLanguage:
        eastAsianLanguage = token.hasParameter ? token.parameter : -1;
        return true;
    default:
        return false;
    }
}
