// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfreader.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/rtf/rtfcharacter.h"
#include "platform/rtf/rtfcharsets.h"
#include "platform/rtf/rtfcolortable.h"
#include "platform/rtf/rtfcontrolwords.h"
#include "platform/rtf/rtffonttable.h"
#include "platform/rtf/rtflanguages.h"
#include "platform/rtf/rtfparagraph.h"
#include "platform/rtf/rtftokenizer.h"
#include "platform/rtf/runformat.h"
#include "platform/rtf/runlanguage.h"

#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Deeper groups are read past without looking inside, so that nesting costs no memory.
constexpr qsizetype MaxDepth = 256;

enum class Destination { Body, Skip, FontTable, ColorTable };

// Control characters are not text; a tab is.
bool isText(char c)
{
    return (uchar(c) >= 0x20 && c != 0x7F) || c == '\t';
}

/// What a character says about the language of its text: Han, kana and full-width signs
/// are Chinese or Japanese, Cyrillic is Russian, Latin letters may be any language's, and
/// digits, spaces and signs go with the text around them.
enum class Script { Neutral, EastAsian, Cyrillic, Latin };

Script scriptOf(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return Script::EastAsian;
    case QChar::Script_Cyrillic:
        return Script::Cyrillic;
    case QChar::Script_Latin:
        return Script::Latin;
    default:
        break;
    }
    const char16_t unit = c.unicode();
    const bool cjkSign = (unit >= 0x3000 && unit <= 0x303F) || (unit >= 0xFF00 && unit <= 0xFFEF);
    return cjkSign ? Script::EastAsian : Script::Neutral;
}

/// Whether text of `script` can be in `language`: Chinese and Japanese characters only in
/// those two, Cyrillic only in Russian.
bool canWrite(int language, Script script)
{
    switch (script) {
    case Script::EastAsian:
        return isDoubleByte(LanguageTable[size_t(language)].charset);
    case Script::Cyrillic:
        return language == Language::Russian;
    default:
        return true;
    }
}

struct State
{
    Destination destination = Destination::Body;
    RtfCharacter character;
    RtfParagraph paragraph;
    int unicodeSkip = 1;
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
    bool handle(const RtfToken &token);
    void groupStart();
    bool groupEnd();
    void controlWord(const RtfToken &token);
    void documentWord(RtfWord word, const RtfToken &token);
    void characterWord(const RtfWordInfo &info, const RtfToken &token);
    void paragraphWord(RtfWord word, const RtfToken &token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void byte(char value);

    void appendCharacter(char32_t character);
    void flushBytes();
    void flushText();
    void paragraphEnd();
    const RtfFont *currentFont() const;
    const RtfFont *doubleByteFont() const;
    QTextCharFormat currentFormat() const;
    QTextCharFormat formatOf(const RtfFont *font) const;
    int languageOf(Script script, bool doubleByteFont) const;
    void insertText(const QString &text, const QTextCharFormat &format);

    RtfTokenizer m_tokens;
    QTextCursor &m_cursor;
    QTextBlockFormat m_baseBlockFormat;
    std::vector<State> m_states;
    int m_overflow = 0;                  // groups open beyond MaxDepth
    int m_skip = 0;                      // fallback characters still to skip after \u
    int m_defaultFont = 0;               // \deff
    int m_defaultLanguage = -1;          // \deflang
    int m_defaultEastAsianLanguage = -1; // \deflangfe
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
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
        if (!skipsToken(token) && !handle(token))
            break;
    }
    if (!m_states.empty()) { // a truncated document keeps what it has
        flushText();
        if (!(state().paragraph == RtfParagraph()))
            m_cursor.mergeBlockFormat(state().paragraph.blockFormat());
        if (m_cursor.atBlockEnd()) // else the mark is the pasted-into paragraph's own
            m_cursor.setBlockCharFormat(currentFormat());
    }
    m_cursor.endEditBlock();
}

// False once the document's outermost group has closed.
bool RtfReader::handle(const RtfToken &token)
{
    switch (token.kind) {
    case RtfToken::GroupStart:
        groupStart();
        break;
    case RtfToken::GroupEnd:
        return groupEnd();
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
        return false;
    }
    return true;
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
        m_fonts.finishName();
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
        if (info.word == RtfWord::Font && token.hasParameter)
            m_fonts.begin(token.parameter);
        else if (info.word == RtfWord::FontCharset)
            m_fonts.setCharset(token.parameter);
        return;
    }
    if (destination == Destination::ColorTable) {
        if (info.word == RtfWord::Red)
            m_colors.setRed(token.parameter);
        else if (info.word == RtfWord::Green)
            m_colors.setGreen(token.parameter);
        else if (info.word == RtfWord::Blue)
            m_colors.setBlue(token.parameter);
        return;
    }
    documentWord(info.word, token);
    characterWord(info, token);
    paragraphWord(info.word, token);
}

void RtfReader::documentWord(RtfWord word, const RtfToken &token)
{
    const int codePage = word == RtfWord::Ansi           ? 1252
                         : word == RtfWord::Mac          ? 10000
                         : word == RtfWord::Pc           ? 437
                         : word == RtfWord::Pca          ? 850
                         : word == RtfWord::AnsiCodePage ? token.parameter
                                                         : 0;
    if (codePage != 0) {
        flushText();
        m_fonts.setCodePage(codePage);
    } else if (word == RtfWord::DefaultFont) {
        flushText();
        m_defaultFont = token.parameter;
    } else if (word == RtfWord::DefaultLanguage || word == RtfWord::DefaultEastAsianLanguage) {
        flushText();
        (word == RtfWord::DefaultLanguage ? m_defaultLanguage : m_defaultEastAsianLanguage) = token.parameter;
    }
}

void RtfReader::characterWord(const RtfWordInfo &info, const RtfToken &token)
{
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
    RtfCharacter changed = state().character;
    if (changed.apply(info.word, token)) {
        flushText();
        state().character = changed;
    }
}

void RtfReader::paragraphWord(RtfWord word, const RtfToken &token)
{
    if (word == RtfWord::Par)
        paragraphEnd();
    else
        state().paragraph.apply(word, token.parameter);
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
        m_fonts.addNameBytes(bytes);
        break;
    case Destination::ColorTable:
        m_colors.addText(bytes);
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::byte(char value)
{
    text(QByteArrayView(&value, 1));
}

void RtfReader::appendCharacter(char32_t character)
{
    if (state().destination == Destination::FontTable) {
        m_fonts.addNameCharacter(character); // a face name may hold what its code page lacks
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
    const RtfFont *doubleByte = doubleByteFont();
    const QString text = CodePage::decode(m_fonts.codecOf(doubleByte ? doubleByte : currentFont()), m_bytes);
    m_bytes.clear();
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (doubleByte && !ascii) {
        flushText();
        insertText(text, formatOf(doubleByte));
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
        const bool paired = c.isHighSurrogate()  ? i + 1 < m_text.size() && m_text.at(i + 1).isLowSurrogate()
                            : c.isLowSurrogate() ? i > 0 && m_text.at(i - 1).isHighSurrogate()
                                                 : true;
        if (!paired || c == QChar::ObjectReplacementCharacter || (c.unicode() < 0x80 && !isText(char(c.unicode()))))
            m_text[i] = QChar::ReplacementCharacter;
    }
    insertText(m_text, currentFormat());
    m_text.clear();
}

// Text in `format`, split where its script calls for another of the languages that the
// document names: Word and LibreOffice give Chinese and Japanese text its language with
// \langfe and the rest with \lang.
void RtfReader::insertText(const QString &text, const QTextCharFormat &format)
{
    const bool doubleByteFont = RtfCharsets::isDoubleByte(RunFormat::charsetOf(format));
    qsizetype start = 0;
    Script script = Script::Neutral;
    const auto insertPiece = [&](qsizetype end) {
        QTextCharFormat piece = format;
        RunLanguage::set(piece, languageOf(script, doubleByteFont));
        m_cursor.insertText(text.mid(start, end - start), piece);
        start = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Script next = scriptOf(text.at(i));
        if (next == Script::Neutral || next == script)
            continue;
        if (script != Script::Neutral && languageOf(next, doubleByteFont) != languageOf(script, doubleByteFont))
            insertPiece(i);
        script = next;
    }
    insertPiece(text.size());
}

// The language that the document gives text of `script`, or -1 when it names none that
// can write it.
int RtfReader::languageOf(Script script, bool doubleByteFont) const
{
    const RtfCharacter &current = m_states.back().character;
    const bool eastAsian = script == Script::EastAsian || (script == Script::Neutral && doubleByteFont);
    const int western[] = {current.language, m_defaultLanguage};
    const int both[] = {current.eastAsianLanguage, m_defaultEastAsianLanguage, current.language, m_defaultLanguage};
    for (const int code : eastAsian ? std::span<const int>(both) : std::span<const int>(western)) {
        const int language = RtfLanguages::languageOf(code);
        if (language >= 0 && canWrite(language, script))
            return language;
    }
    return -1;
}

void RtfReader::paragraphEnd()
{
    flushText();
    m_cursor.mergeBlockFormat(state().paragraph.blockFormat());
    // The formatting in force at the paragraph's end is its mark's: an empty paragraph
    // takes its height from it.
    m_cursor.setBlockCharFormat(currentFormat());
    m_cursor.insertBlock(m_baseBlockFormat, currentFormat());
}

const RtfFont *RtfReader::currentFont() const
{
    const int font = m_states.back().character.font;
    return m_fonts.font(font < 0 ? m_defaultFont : font);
}

// The \dbch font, when it holds double-byte text and the current font does not.
const RtfFont *RtfReader::doubleByteFont() const
{
    const RtfFont *font = m_fonts.font(m_states.back().character.doubleByteFont);
    if (!font || !RtfCharsets::isDoubleByte(font->charset))
        return nullptr;
    return RtfCharsets::isDoubleByte(m_fonts.charsetOf(currentFont())) ? nullptr : font;
}

QTextCharFormat RtfReader::currentFormat() const
{
    return formatOf(currentFont());
}

QTextCharFormat RtfReader::formatOf(const RtfFont *font) const
{
    const RtfCharacter &current = m_states.back().character;
    QTextCharFormat format;
    if (font && !font->face.isEmpty())
        format.setFontFamilies(QStringList{font->face});
    format.setFontPointSize(current.halfPoints / 2.0);
    format.setFontWeight(current.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(current.italic);
    format.setFontUnderline(current.underline);
    if (const QColor color = m_colors.color(current.color); color.isValid())
        format.setForeground(color);
    RunFormat::setCharsetOf(format, m_fonts.charsetOf(font));
    // What a paragraph mark or text without letters takes.
    if (const int language = languageOf(Script::Neutral, RtfCharsets::isDoubleByte(m_fonts.charsetOf(font)));
        language >= 0)
        RunLanguage::set(format, language);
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
    int charset = GB2312_CHARSET;
    if (utf8.hasError())
        text = CodePage::toUnicode(GB2312_CHARSET, std::string_view(bytes.data(), size_t(bytes.size())));
    else
        charset = RtfCharsets::charsetHolding(text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QTextCharFormat format;
    RunFormat::setCharsetOf(format, charset < 0 ? GB2312_CHARSET : charset);
    cursor.insertText(text, format);
}
