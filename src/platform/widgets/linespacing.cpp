// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/linespacing.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// Where the ink of a laid-out line lies, against the line's top.
struct Ink
{
    qreal above = 0; ///< how far glyphs reach above the line's top
    qreal below = 0; ///< how far below the line's top they reach
};

Ink inkOf(const QTextLine &line)
{
    Ink ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRectF box = run.boundingRect();
        ink.above = std::max(ink.above, line.y() - box.top());
        ink.below = std::max(ink.below, box.bottom() - line.y());
    }
    return ink;
}

} // namespace

void keepLinesApart(QTextDocument &document)
{
    document.documentLayout()->documentSize(); // lays the document out
    struct BlockInk
    {
        QTextBlock block;
        qreal below; ///< the most that its glyphs reach below a line's top
    };
    std::vector<BlockInk> blocks;
    qreal above = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        BlockInk blockInk{block, 0};
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const Ink ink = inkOf(line);
            above = std::max(above, ink.above);
            blockInk.below = std::max(blockInk.below, ink.below);
        }
        blocks.push_back(blockInk);
    }
    // A line holds its own glyphs and whatever the next line's glyphs reach above it.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const BlockInk &blockInk : blocks) {
        // Set even where a line looks tall enough: a negative leading makes lines advance
        // by less than their height.
        const qreal needed = std::ceil(blockInk.below + above);
        if (needed <= 0)
            continue;
        QTextBlockFormat format;
        format.setLineHeight(needed, QTextBlockFormat::MinimumHeight);
        cursor.setPosition(blockInk.block.position());
        cursor.mergeBlockFormat(format);
    }
    cursor.endEditBlock();
}
