// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/linespacing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// Where the ink of a character lies against the line that holds it.
struct Ink
{
    qreal ascent = 0;   ///< the ascent that its font gives the line
    qreal overhang = 0; ///< how far its glyph reaches above the top of a line of that ascent
    qreal depth = 0;    ///< how far its glyph reaches below the baseline
};

/// The ink of the characters of one format, each measured once: a document of any length
/// holds few formats and, in each, few different characters.
class FormatInk
{
public:
    explicit FormatInk(const QFont &font)
        : m_metrics(font)
    {
    }

    Ink of(char32_t character)
    {
        auto found = m_characters.constFind(character);
        if (found == m_characters.cend()) {
            // The glyph of a character the face lacks comes from a fallback face, which
            // the metrics of the text choose as the layout does.
            const QRectF box = m_metrics.boundingRect(QString::fromUcs4(&character, 1));
            // A few glyphs of some faces report boxes a hundred thousand pixels high;
            // a line makes room for no more than twice the height of its font.
            const qreal limit = 2 * m_metrics.height();
            found = m_characters.insert(character,
                                        Ink{m_metrics.ascent(), std::min(-box.top() - m_metrics.ascent(), limit),
                                            std::min(box.bottom(), limit)});
        }
        return *found;
    }

private:
    QFontMetricsF m_metrics;
    QHash<char32_t, Ink> m_characters;
};

/// Characters that draw nothing: spaces, line ends, controls, the anchors of objects.
bool drawsNothing(char32_t character)
{
    return QChar::isSpace(character) || character == QChar::ObjectReplacementCharacter
           || QChar::category(character) == QChar::Other_Control || QChar::category(character) == QChar::Other_Format;
}

/// The code points of `text`, each passed to `use`; a lone surrogate stands for itself.
template <typename Use> void forEachCodePoint(const QString &text, Use use)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text.at(i).unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        use(character);
    }
}

} // namespace

void keepLinesApart(QTextDocument &document)
{
    // Measured from the characters and their fonts, without laying the document out: the
    // view lays out only what it shows, and a long document stays quick to open.
    QHash<int, FormatInk> formats;
    struct BlockInk
    {
        int position;
        qreal below; ///< the most that its glyphs reach below a line's top
    };
    std::vector<BlockInk> blocks;
    qreal above = 0; ///< the most that any glyph reaches above its line's top
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qreal ascent = 0;
        qreal depth = 0;
        bool inked = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            auto format = formats.find(fragment.charFormatIndex());
            if (format == formats.end())
                format = formats.insert(fragment.charFormatIndex(),
                                        FormatInk(fragment.charFormat().font().resolve(document.defaultFont())));
            forEachCodePoint(fragment.text(), [&](char32_t character) {
                if (drawsNothing(character))
                    return;
                const Ink ink = format->of(character);
                // A line is at least as high as the ascent of each font in it, so a glyph
                // reaches above the line no further than above a line of its own font's.
                above = std::max(above, ink.overhang);
                ascent = std::max(ascent, ink.ascent);
                depth = std::max(depth, ink.depth);
                inked = true;
            });
        }
        blocks.push_back({block.position(), inked ? ascent + depth : 0});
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
        cursor.setPosition(blockInk.position);
        cursor.mergeBlockFormat(format);
    }
    cursor.endEditBlock();
}
