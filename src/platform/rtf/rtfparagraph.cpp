// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfparagraph.h"

#include <algorithm>

namespace {

constexpr int MaxTwips = 31680; // 22 inches, the widest page that word processors allow

} // namespace

void RtfParagraph::apply(RtfWord word, int parameter)
{
    const int twips = std::clamp(parameter, -MaxTwips, MaxTwips);
    switch (word) {
    case RtfWord::Pard:
        *this = RtfParagraph();
        break;
    case RtfWord::AlignLeft:
        alignment = Qt::AlignLeft;
        break;
    case RtfWord::AlignCenter:
        alignment = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        alignment = Qt::AlignRight;
        break;
    case RtfWord::AlignJustify:
        alignment = Qt::AlignJustify;
        break;
    case RtfWord::LeftIndent:
        leftIndent = twips;
        break;
    case RtfWord::RightIndent:
        rightIndent = twips;
        break;
    case RtfWord::FirstIndent:
        firstIndent = twips;
        break;
    case RtfWord::SpaceBefore:
        spaceBefore = std::max(twips, 0);
        break;
    case RtfWord::SpaceAfter:
        spaceAfter = std::max(twips, 0);
        break;
    default:
        break;
    }
}

QTextBlockFormat RtfParagraph::blockFormat() const
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setLeftMargin(leftIndent / TwipsPerPixel);
    format.setRightMargin(rightIndent / TwipsPerPixel);
    format.setTextIndent(firstIndent / TwipsPerPixel);
    format.setTopMargin(spaceBefore / TwipsPerPixel);
    format.setBottomMargin(spaceAfter / TwipsPerPixel);
    return format;
}
