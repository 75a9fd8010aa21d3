// SPDX-License-Identifier: GPL-3.0-or-later
#include "readmestyle.h"

#include "data/languagetable.h"
#include "platform/rtf/rtfcharsets.h"
#include "platform/rtf/runformat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <vector>

namespace {

constexpr qreal BodyPoints = 10.5;
constexpr qreal ParagraphSpacing = 4; // pixels
constexpr qreal HeadingSpacing = 10;

/// A stretch of one block's text that takes one font.
struct Segment
{
    int start;
    int length;
    int charset;
    bool fixedPitch;
};

qreal pointsOf(int headingLevel)
{
    switch (headingLevel) {
    case 1:
        return 16;
    case 2:
        return 14;
    case 3:
        return 12;
    default:
        return BodyPoints;
    }
}

// Spaces and ASCII punctuation take the font of the text before them, so that a
// Chinese sentence is not cut into pieces at every blank.
bool isNeutral(char32_t c)
{
    return c < 0x80 && !QChar::isLetterOrNumber(c);
}

int charsetOf(char32_t c)
{
    const int charset = RtfCharsets::charsetHolding(QString::fromUcs4(&c, 1));
    return charset < 0 ? ANSI_CHARSET : charset;
}

void appendSegments(const QTextFragment &fragment, std::vector<Segment> &segments)
{
    const bool fixedPitch = fragment.charFormat().fontFixedPitch();
    const QList<uint> text = fragment.text().toUcs4();
    int position = fragment.position();
    for (uint c : text) {
        const int length = c > 0xFFFF ? 2 : 1;
        const bool joins = !segments.empty() && segments.back().fixedPitch == fixedPitch
                           && segments.back().start + segments.back().length == position;
        if (joins && (isNeutral(c) || charsetOf(c) == segments.back().charset))
            segments.back().length += length;
        else
            segments.push_back({position, length, isNeutral(c) ? ANSI_CHARSET : charsetOf(c), fixedPitch});
        position += length;
    }
}

QTextCharFormat fontOf(int charset, bool fixedPitch, int headingLevel)
{
    QTextCharFormat format;
    const QString face = charset == GB2312_CHARSET ? QString::fromUtf8("宋体")
                         : fixedPitch              ? QStringLiteral("Courier New")
                                                   : QStringLiteral("Arial");
    format.setFontFamilies(QStringList{face});
    format.setFontPointSize(pointsOf(headingLevel));
    if (headingLevel > 0)
        format.setFontWeight(QFont::Bold);
    RunFormat::setCharsetOf(format, charset);
    return format;
}

// Writes each list item's marker ("•", "1.") into its text and takes the item out of
// its list, which leaves the list's indent on the paragraph.
void writeListMarkers(QTextDocument &document)
{
    std::vector<std::pair<QTextBlock, QString>> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextList *list = block.textList()) {
            const QTextListFormat::Style style = list->format().style();
            const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
                                || style == QTextListFormat::ListSquare;
            items.emplace_back(block, bullet ? QString::fromUtf8("\u2022") : list->itemText(block));
        }
    }
    for (const auto &[block, marker] : items) {
        QTextCursor cursor(block);
        cursor.insertText(marker + u' ');
        block.textList()->remove(block);
    }
}

void styleBlock(QTextDocument &document, const QTextBlock &block)
{
    const int level = block.blockFormat().headingLevel();
    std::vector<Segment> segments;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        appendSegments(it.fragment(), segments);

    QTextCursor cursor(&document);
    for (const Segment &segment : segments) {
        cursor.setPosition(segment.start);
        cursor.setPosition(segment.start + segment.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(fontOf(segment.charset, segment.fixedPitch, level));
    }
    cursor.setPosition(block.position());
    cursor.mergeBlockCharFormat(fontOf(segments.empty() ? ANSI_CHARSET : segments.back().charset, false, level));
    QTextBlockFormat spacing;
    spacing.setTopMargin(level > 0 ? HeadingSpacing : 0);
    spacing.setBottomMargin(ParagraphSpacing);
    cursor.mergeBlockFormat(spacing);
}

} // namespace

void styleReadme(QTextDocument &document)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(BodyPoints);
    document.setDefaultFont(font);
    writeListMarkers(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        styleBlock(document, block);
}
