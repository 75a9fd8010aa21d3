// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/rtfcontrolwords.h"

#include <QTextBlockFormat>

/// Twips (1/20 point) per pixel at 96 dots per inch.
inline constexpr double TwipsPerPixel = 15.0;

/// Paragraph formatting as an RTF group holds it; distances in twips (1/20 point).
struct RtfParagraph
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;

    /// Applies control word `word` with its parameter (`\pard` resets everything).
    void apply(RtfWord word, int parameter);
    /// The formatting as a block format, in pixels at 96 dots per inch.
    QTextBlockFormat blockFormat() const;

    bool operator==(const RtfParagraph &) const = default;
};
