// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtfreader.h"

#include "data/languagetable.h"
#include "platform/codepage.h"
#include "platform/richlineeditor.h"
#include "platform/rtfcharsets.h"
#include "platform/rtfcontrolwords.h"
#include "platform/rtftokenizer.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Deeper groups are read past without looking inside, so that nesting costs no memory.
constexpr qsizetype MaxDepth = 256;
constexpr int DefaultHalfPoints = 24;
// Twips (1/20 point) to pixels at 96 dots per inch.
constexpr double TwipsPerPixel = 15.0;
constexpr int MaxTwips = 31680; // 22 inches, the widest page that word processors allow

enum class Destination { Body, Skip, FontTable, ColorTable };

// Control characters are not text; a tab is.
bool isText(char c)
{
    return (uchar(c) >= 0x20 && c != 0x7F) || c == '\t';
}

struct Font
{
    QByteArray name;
    QString face;
    int charset = RtfCharsets::DefaultCharset;
    bool named = false;
};

struct Paragraph
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // twips, like the rest
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;

    bool operator==(const Paragraph &) const = default;
};

struct State
{
    Destination destination = Destination::Body;
    int font = -1; // -1: the document's default font
    int halfPoints = DefaultHalfPoints;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int unicodeSkip = 1;
    bool doubleByteText = false; // \dbch: \af names the font of double-byte text
    int doubleByteFont = -1;
    Paragraph paragraph;
};

/// Reads one RTF document into a text cursor, token by token.
class RtfReader
{
public:
    RtfReader(QByteArrayView bytes, QTextCursor &cursor);

    void read();

private:
    State &state() { return m_states.back(); }
    bool skipsToken(const RtfToken &token);
    void groupStart();
    bool groupEnd();
    void controlWord(const RtfToken &token);
    void documentWord(RtfWord word, const RtfToken &token);
    void characterWord(const RtfWordInfo &info, const RtfToken &token);
    void paragraphWord(RtfWord word, const RtfToken &token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void byte(char value);

    Font *unnamedTableFont();
    void fontTableText(QByteArrayView bytes);
    void decodeFontName(Font &font) const;
    void finishFontName();
    void colorTableText(QByteArrayView bytes);

    void appendCharacter(char32_t character);
    void flushBytes();
    void flushText();
    void paragraphEnd();
    void applyParagraph();
    const Font *fontOf(int index) const;
    const Font *currentFont() const;
    const Font *doubleByteFont() const;
    const char *codecOf(const Font *font) const;
    QTextCharFormat currentFormat() const;
    QTextCharFormat formatOf(const Font *font) const;

    RtfTokenizer m_tokens;
    QTextCursor &m_cursor;
    QTextBlockFormat m_baseBlockFormat;
    std::vector<State> m_states;
    int m_overflow = 0;    // groups open beyond MaxDepth
    int m_skip = 0;        // fallback characters still to skip after \u
    int m_codePage = 1252; // \ansicpg
    int m_defaultFont = 0; // \deff
    std::map<int, Font> m_fonts;
    int m_tableFont = -1;  // the font table's entry being read
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
    QByteArray m_bytes; // text bytes in the current font's code page, not yet decoded
    QString m_text;     // text in the current format, not yet inserted
};

RtfReader::RtfReader(QByteArrayView bytes, QTextCursor &cursor)
    : m_tokens(bytes)
    , m_cursor(cursor)
{
}

void RtfReader::read()
{
    m_cursor.beginEditBlock();
    if (m_cursor.hasSelection())
        m_cursor.removeSelectedText();
    m_baseBlockFormat = m_cursor.blockFormat();
    for (RtfToken token = m_tokens.next(); token.kind != RtfToken::End; token = m_tokens.next()) {
        if (skipsToken(token))
            continue;
        switch (token.kind) {
        case RtfToken::GroupStart:
            groupStart();
            break;
        case RtfToken::GroupEnd:
            if (!groupEnd())
                token.kind = RtfToken::End;
            break;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case RtfToken::HexByte:
            byte(token.symbol);
            break;
        case RtfToken::Text:
            text(token.text);
            break;
        case RtfToken::End:
            break;
        }
        if (token.kind == RtfToken::End)
            break;
    }
    if (!m_states.empty()) { // a truncated document keeps what it has
        flushText();
        if (!(state().paragraph == Paragraph()))
            applyParagraph();
        if (m_cursor.atBlockEnd()) // else the mark is the pasted-into paragraph's own
            m_cursor.setBlockCharFormat(currentFormat());
    }
    m_cursor.endEditBlock();
}

// Tokens outside the document, inside groups too deep to read, or in the fallback of \u.
bool RtfReader::skipsToken(const RtfToken &token)
{
    if (m_overflow > 0) {
        if (token.kind == RtfToken::GroupStart)
            ++m_overflow;
        else if (token.kind == RtfToken::GroupEnd)
            --m_overflow;
        return true;
    }
    if (m_states.empty())
        return token.kind != RtfToken::GroupStart;
    if (m_skip == 0)
        return false;
    switch (token.kind) {
    case RtfToken::GroupStart:
    case RtfToken::GroupEnd:
        m_skip = 0;
        return false;
    case RtfToken::Text: {
        const qsizetype skipped = std::min<qsizetype>(m_skip, token.text.size());
        m_skip -= int(skipped);
        if (skipped < token.text.size())
            text(token.text.sliced(skipped));
        return true;
    }
    default:
        --m_skip; // a \'hh byte, a control word or a symbol counts as one character
        return true;
    }
}

void RtfReader::groupStart()
{
    if (qsizetype(m_states.size()) >= MaxDepth) {
        m_overflow = 1;
        return;
    }
    m_states.push_back(m_states.empty() ? State() : state());
}

// False once the document's outermost group has closed.
bool RtfReader::groupEnd()
{
    flushText();
    if (state().destination == Destination::FontTable)
        finishFontName();
    if (m_states.size() == 1)
        return false;
    m_states.pop_back();
    return true;
}

void RtfReader::controlWord(const RtfToken &token)
{
    const Destination destination = state().destination;
    if (destination == Destination::Skip)
        return;
    const RtfWordInfo info = rtfWordOf(token.text);
    switch (info.word) {
    case RtfWord::SkipDestination:
    case RtfWord::FontTable:
    case RtfWord::ColorTable:
        flushText();
        state().destination = info.word == RtfWord::FontTable    ? Destination::FontTable
                              : info.word == RtfWord::ColorTable ? Destination::ColorTable
                                                                 : Destination::Skip;
        return;
    case RtfWord::Unicode:
    case RtfWord::UnicodeSkip:
        characterWord(info, token);
        return;
    default:
        break;
    }
    if (destination == Destination::FontTable) {
        if (info.word == RtfWord::Font && token.hasParameter) {
            finishFontName();
            m_tableFont = token.parameter;
            m_fonts[m_tableFont] = Font();
        } else if (info.word == RtfWord::FontCharset) {
            if (const auto font = m_fonts.find(m_tableFont); font != m_fonts.end())
                font->second.charset = token.parameter;
        }
        return;
    }
    if (destination == Destination::ColorTable) {
        const int value = std::clamp(token.parameter, 0, 255);
        if (info.word == RtfWord::Red)
            m_red = value;
        else if (info.word == RtfWord::Green)
            m_green = value;
        else if (info.word == RtfWord::Blue)
            m_blue = value;
        else
            return;
        m_colorSet = true;
        return;
    }
    documentWord(info.word, token);
    characterWord(info, token);
    paragraphWord(info.word, token);
}

void RtfReader::documentWord(RtfWord word, const RtfToken &token)
{
    switch (word) {
    case RtfWord::Ansi:
        m_codePage = 1252;
        break;
    case RtfWord::Mac:
        m_codePage = 10000;
        break;
    case RtfWord::Pc:
        m_codePage = 437;
        break;
    case RtfWord::Pca:
        m_codePage = 850;
        break;
    case RtfWord::AnsiCodePage:
        flushText();
        m_codePage = token.parameter;
        break;
    case RtfWord::DefaultFont:
        flushText();
        m_defaultFont = token.parameter;
        break;
    default:
        break;
    }
}

void RtfReader::characterWord(const RtfWordInfo &info, const RtfToken &token)
{
    const bool on = !token.hasParameter || token.parameter != 0;
    switch (info.word) {
    case RtfWord::Unicode: {
        const int value = token.parameter < 0 ? token.parameter + 65536 : token.parameter;
        if (value >= 0 && value <= 0x10FFFF)
            appendCharacter(char32_t(value));
        m_skip = state().unicodeSkip;
        return;
    }
    case RtfWord::UnicodeSkip:
        state().unicodeSkip = std::max(token.parameter, 0);
        return;
    case RtfWord::Character:
        appendCharacter(info.character);
        return;
    case RtfWord::Tab:
    case RtfWord::Cell:
        appendCharacter(U'\t');
        return;
    case RtfWord::Line:
        appendCharacter(QChar::LineSeparator);
        return;
    default:
        break;
    }
    State &current = state();
    State changed = current;
    switch (info.word) {
    case RtfWord::Plain:
        changed.font = -1;
        changed.doubleByteFont = -1;
        changed.halfPoints = DefaultHalfPoints;
        changed.color = 0;
        changed.bold = changed.italic = changed.underline = false;
        break;
    case RtfWord::Bold:
        changed.bold = on;
        break;
    case RtfWord::Italic:
        changed.italic = on;
        break;
    case RtfWord::Underline:
        changed.underline = on;
        break;
    case RtfWord::UnderlineNone:
        changed.underline = false;
        break;
    case RtfWord::FontSize:
        // From 1 to 1638 points, the sizes that word processors offer.
        changed.halfPoints = token.hasParameter ? std::clamp(token.parameter, 2, 3276) : DefaultHalfPoints;
        break;
    case RtfWord::Color:
        changed.color = std::max(token.parameter, 0);
        break;
    case RtfWord::Font:
        changed.font = token.hasParameter ? token.parameter : -1;
        break;
    case RtfWord::SingleByteText:
    case RtfWord::DoubleByteText:
        changed.doubleByteText = info.word == RtfWord::DoubleByteText;
        break;
    case RtfWord::AssociatedFont:
        if (changed.doubleByteText)
            changed.doubleByteFont = token.parameter;
        break;
    default:
        return;
    }
    flushText();
    current = changed;
}

void RtfReader::paragraphWord(RtfWord word, const RtfToken &token)
{
    Paragraph &paragraph = state().paragraph;
    const int twips = std::clamp(token.parameter, -MaxTwips, MaxTwips);
    switch (word) {
    case RtfWord::Par:
        paragraphEnd();
        break;
    case RtfWord::Pard:
        paragraph = Paragraph();
        break;
    case RtfWord::AlignLeft:
        paragraph.alignment = Qt::AlignLeft;
        break;
    case RtfWord::AlignCenter:
        paragraph.alignment = Qt::AlignHCenter;
        break;
    case RtfWord::AlignRight:
        paragraph.alignment = Qt::AlignRight;
        break;
    case RtfWord::AlignJustify:
        paragraph.alignment = Qt::AlignJustify;
        break;
    case RtfWord::LeftIndent:
        paragraph.leftIndent = twips;
        break;
    case RtfWord::RightIndent:
        paragraph.rightIndent = twips;
        break;
    case RtfWord::FirstIndent:
        paragraph.firstIndent = twips;
        break;
    case RtfWord::SpaceBefore:
        paragraph.spaceBefore = std::max(twips, 0);
        break;
    case RtfWord::SpaceAfter:
        paragraph.spaceAfter = std::max(twips, 0);
        break;
    default:
        break;
    }
}

void RtfReader::controlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        byte(symbol);
        break;
    case '*':
        flushText();
        state().destination = Destination::Skip;
        break;
    case '\n':
        if (state().destination == Destination::Body)
            paragraphEnd();
        break;
    case '~':
        appendCharacter(U'\u00A0');
        break;
    case '-':
        appendCharacter(U'\u00AD');
        break;
    case '_':
        appendCharacter(U'\u2011');
        break;
    default:
        break;
    }
}

void RtfReader::text(QByteArrayView bytes)
{
    switch (state().destination) {
    case Destination::Body:
        for (char c : bytes) {
            if (isText(c))
                m_bytes += c;
        }
        break;
    case Destination::FontTable:
        fontTableText(bytes);
        break;
    case Destination::ColorTable:
        colorTableText(bytes);
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::byte(char value)
{
    text(QByteArrayView(&value, 1));
}

Font *RtfReader::unnamedTableFont()
{
    const auto font = m_fonts.find(m_tableFont);
    return font == m_fonts.end() || font->second.named ? nullptr : &font->second;
}

void RtfReader::fontTableText(QByteArrayView bytes)
{
    Font *font = unnamedTableFont();
    if (!font)
        return;
    const qsizetype end = bytes.indexOf(';');
    font->name += end < 0 ? bytes : bytes.first(end);
    if (end >= 0)
        finishFontName();
}

void RtfReader::decodeFontName(Font &font) const
{
    QStringDecoder decoder(codecOf(&font));
    font.face += decoder.decode(font.name);
    font.name.clear();
}

void RtfReader::finishFontName()
{
    if (Font *font = unnamedTableFont()) {
        decodeFontName(*font);
        font->face = font->face.trimmed();
        font->named = true;
    }
}

void RtfReader::colorTableText(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (c != ';')
            continue;
        m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
    }
}

void RtfReader::appendCharacter(char32_t character)
{
    if (state().destination == Destination::FontTable) {
        // A face name may hold characters that its code page lacks.
        if (Font *font = unnamedTableFont()) {
            decodeFontName(*font);
            font->face += QString::fromUcs4(&character, 1);
        }
        return;
    }
    if (state().destination != Destination::Body)
        return;
    flushBytes();
    m_text += QString::fromUcs4(&character, 1);
}

void RtfReader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    // Word processors write double-byte text in the font of Western text, naming the
    // font that holds it with \dbch\afN.
    const Font *doubleByte = doubleByteFont();
    QStringDecoder decoder(codecOf(doubleByte ? doubleByte : currentFont()));
    const QString text = decoder.decode(m_bytes);
    m_bytes.clear();
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (doubleByte && !ascii) {
        flushText();
        m_cursor.insertText(text, formatOf(doubleByte));
    } else {
        m_text += text;
    }
}

void RtfReader::flushText()
{
    flushBytes();
    if (m_text.isEmpty())
        return;
    // \u may name half of a surrogate pair, or characters that the document keeps for
    // its own structure; neither is text.
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        const bool paired = c.isHighSurrogate() ? i + 1 < m_text.size() && m_text.at(i + 1).isLowSurrogate()
                            : c.isLowSurrogate() ? i > 0 && m_text.at(i - 1).isHighSurrogate()
                                                 : true;
        if (!paired || c == QChar::ObjectReplacementCharacter || (c.unicode() < 0x80 && !isText(char(c.unicode()))))
            m_text[i] = QChar::ReplacementCharacter;
    }
    m_cursor.insertText(m_text, currentFormat());
    m_text.clear();
}

void RtfReader::paragraphEnd()
{
    flushText();
    applyParagraph();
    // The formatting in force at the paragraph's end is its mark's: an empty paragraph
    // takes its height from it.
    m_cursor.setBlockCharFormat(currentFormat());
    m_cursor.insertBlock(m_baseBlockFormat, currentFormat());
}

void RtfReader::applyParagraph()
{
    const Paragraph &paragraph = state().paragraph;
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setLeftMargin(paragraph.leftIndent / TwipsPerPixel);
    format.setRightMargin(paragraph.rightIndent / TwipsPerPixel);
    format.setTextIndent(paragraph.firstIndent / TwipsPerPixel);
    format.setTopMargin(paragraph.spaceBefore / TwipsPerPixel);
    format.setBottomMargin(paragraph.spaceAfter / TwipsPerPixel);
    m_cursor.mergeBlockFormat(format);
}

const Font *RtfReader::fontOf(int index) const
{
    const auto found = m_fonts.find(index);
    return found == m_fonts.end() ? nullptr : &found->second;
}

const Font *RtfReader::currentFont() const
{
    return fontOf(m_states.back().font < 0 ? m_defaultFont : m_states.back().font);
}

// The \dbch font, when it holds double-byte text and the current font does not.
const Font *RtfReader::doubleByteFont() const
{
    const Font *font = fontOf(m_states.back().doubleByteFont);
    if (!font || !RtfCharsets::isDoubleByte(font->charset))
        return nullptr;
    const Font *current = currentFont();
    const bool currentHolds = current && current->charset != RtfCharsets::DefaultCharset
                                  ? RtfCharsets::isDoubleByte(current->charset)
                                  : RtfCharsets::isDoubleByte(RtfCharsets::charsetOfCodePage(m_codePage));
    return currentHolds ? nullptr : font;
}

const char *RtfReader::codecOf(const Font *font) const
{
    const char *codec = font ? RtfCharsets::codecOfCharset(font->charset) : nullptr;
    return codec ? codec : RtfCharsets::codecOfCodePage(m_codePage);
}

QTextCharFormat RtfReader::currentFormat() const
{
    return formatOf(currentFont());
}

QTextCharFormat RtfReader::formatOf(const Font *font) const
{
    const State &current = m_states.back();
    QTextCharFormat format;
    if (font && !font->face.isEmpty())
        format.setFontFamilies(QStringList{font->face});
    format.setFontPointSize(current.halfPoints / 2.0);
    format.setFontWeight(current.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(current.italic);
    format.setFontUnderline(current.underline);
    if (current.color < qsizetype(m_colors.size()) && m_colors[size_t(current.color)].isValid())
        format.setForeground(m_colors[size_t(current.color)]);
    const bool ownCharset = font && font->charset != RtfCharsets::DefaultCharset;
    RichLineEditor::setCharsetOf(format, ownCharset ? font->charset : RtfCharsets::charsetOfCodePage(m_codePage));
    return format;
}

} // namespace

bool isRtf(QByteArrayView bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && QChar::isSpace(uchar(bytes.at(start))))
        ++start;
    return bytes.sliced(start).startsWith("{\\rtf");
}

bool readRtf(QByteArrayView bytes, QTextCursor &cursor)
{
    if (!isRtf(bytes))
        return false;
    RtfReader(bytes, cursor).read();
    return true;
}

void loadRtfOrPlainText(QByteArrayView bytes, QTextDocument &document)
{
    document.clear();
    QTextCursor cursor(&document);
    if (readRtf(bytes, cursor))
        return;
    // Plain text is taken as UTF-8 when it is valid UTF-8, and otherwise as GBK: the
    // program's own texts and its documentation are Chinese, and GBK holds ASCII too.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    int charset = RtfCharsets::charsetHolding(text);
    if (utf8.hasError()) {
        text = CodePage::toUnicode(GB2312_CHARSET, std::string_view(bytes.data(), size_t(bytes.size())));
        charset = GB2312_CHARSET;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QTextCharFormat format;
    RichLineEditor::setCharsetOf(format, charset < 0 ? GB2312_CHARSET : charset);
    cursor.insertText(text, format);
}
