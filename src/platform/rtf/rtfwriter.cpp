// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfwriter.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/rtf/rtfcharsets.h"
#include "platform/rtf/rtffonttable.h"
#include "platform/rtf/rtflanguages.h"
#include "platform/rtf/rtfparagraph.h"
#include "platform/rtf/runformat.h"
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <vector>

namespace {

/// Text of one format in one code page.
struct Run
{
    QTextCharFormat format;
    int charset;
    QString text;
};

/// One code point of `text` from `index` on: one or two UTF-16 units.
QStringView codePointAt(const QString &text, qsizetype index)
{
    const bool pair
        = text.at(index).isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate();
    return QStringView(text).mid(index, pair ? 2 : 1);
}

// A byte as the control symbol \'hh.
QByteArray hexByte(char byte)
{
    return "\\'" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
}

// A UTF-16 unit as \uN, whose N is a signed 16-bit number.
QByteArray unicodeWord(QChar unit)
{
    const int value = unit.unicode();
    return "\\u" + QByteArray::number(value > 32767 ? value - 65536 : value);
}

bool isAscii(QStringView character)
{
    return character.size() == 1 && character.at(0).unicode() < 0x80;
}

// The code page that a run is written in: its own when that holds the text. Runs from
// elsewhere carry 0 or nothing; they take the first code page that holds all of them.
int preferredCharset(const QTextCharFormat &format, const QString &text)
{
    const int charset = RunFormat::charsetOf(format);
    if (RtfCharsets::isProgramCharset(charset) && (charset != ANSI_CHARSET || CodePage::canEncode(charset, text)))
        return charset;
    const int holding = RtfCharsets::charsetHolding(text);
    if (holding >= 0)
        return holding;
    return RtfCharsets::isProgramCharset(charset) ? charset : ANSI_CHARSET;
}

// A fragment as runs of one code page each: characters that the preferred code page
// cannot hold go to one that can.
void appendRuns(const QTextCharFormat &format, const QString &text, std::vector<Run> &runs)
{
    const int preferred = preferredCharset(format, text);
    if (CodePage::canEncode(preferred, text)) {
        runs.push_back({format, preferred, text});
        return;
    }
    const size_t first = runs.size();
    for (qsizetype i = 0; i < text.size();) {
        const QStringView character = codePointAt(text, i);
        int charset = preferred;
        if (!isAscii(character) && !CodePage::canEncode(preferred, character.toString())) {
            const int holding = RtfCharsets::charsetHolding(character);
            charset = holding >= 0 ? holding : preferred;
        }
        if (runs.size() == first || runs.back().charset != charset)
            runs.push_back({format, charset, QString()});
        runs.back().text += character;
        i += character.size();
    }
}

// The RTF font family: a hint for readers that lack the face.
const char *familyOf(const QString &face, int charset)
{
    const QString name = face.toLower();
    const auto any = [&name](std::initializer_list<const char *> words) {
        for (const char *word : words) {
            if (name.contains(QLatin1String(word)))
                return true;
        }
        return false;
    };
    if (charset == GB2312_CHARSET)
        return "\\fnil";
    if (any({"mono", "courier", "consolas"}))
        return "\\fmodern";
    if (any({"sans", "arial", "helvetica", "verdana", "tahoma", "calibri"}))
        return "\\fswiss";
    if (any({"times", "serif", "roman", "georgia", "garamond", "cambria"}))
        return "\\froman";
    return "\\fnil";
}

/// Writes a document as RTF: the body first, collecting the fonts and colours that the
/// header's tables then list.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument &document);

    QByteArray write();

private:
    void writeBlock(const QTextBlock &block);
    void writeParagraphFormat(const QTextBlockFormat &format);
    void writeRun(const Run &run);
    void writeText(const QString &text, int charset);
    void writeCharacter(QStringView character, int charset);
    void writeUnicodeSkip(int count);
    void writeWord(const char *word, int parameter);
    bool writeLanguage(const QTextCharFormat &format);

    int fontIndex(const QTextCharFormat &format, int charset);
    int colorIndex(const QTextCharFormat &format);
    int halfPointsOf(const QTextCharFormat &format) const;
    static QByteArray faceName(const RtfFont &font);
    QByteArray fontTable() const;
    QByteArray colorTable() const;

    const QTextDocument &m_document;
    std::vector<RtfFont> m_fonts;
    std::vector<QColor> m_colors;
    QByteArray m_body;
    int m_unicodeSkip = 1;
    bool m_markHasLanguage = false;
};

RtfWriter::RtfWriter(const QTextDocument &document)
    : m_document(document)
{
    // Font 0, the default font (\deff0), is the document's.
    m_fonts.push_back({m_document.defaultFont().family(), ANSI_CHARSET});
}

QByteArray RtfWriter::write()
{
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        writeBlock(block);
        if (block.next().isValid())
            m_body += "\\par\r\n";
    }
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fontTable() + colorTable() + "\r\n" + m_body + "}\r\n";
}

void RtfWriter::writeBlock(const QTextBlock &block)
{
    m_body += "\\pard";
    // The previous mark's language would pass to runs that have none.
    if (m_markHasLanguage)
        m_body += "\\plain";
    writeParagraphFormat(block.blockFormat());
    std::vector<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && !fragment.charFormat().isImageFormat())
            appendRuns(fragment.charFormat(), fragment.text(), runs);
    }
    for (const Run &run : runs)
        writeRun(run);
    // The paragraph mark's font, in force where the paragraph ends, gives an empty line
    // its height.
    const QTextCharFormat mark = block.charFormat();
    const int markCharset = RunFormat::charsetOf(mark);
    m_body += "\\plain";
    writeWord("\\f", fontIndex(mark, RtfCharsets::isProgramCharset(markCharset) ? markCharset : ANSI_CHARSET));
    writeWord("\\fs", halfPointsOf(mark));
    m_markHasLanguage = writeLanguage(mark);
}

void RtfWriter::writeParagraphFormat(const QTextBlockFormat &format)
{
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        m_body += "\\qc";
    else if (alignment & Qt::AlignRight)
        m_body += "\\qr";
    else if (alignment & Qt::AlignJustify)
        m_body += "\\qj";
    const auto twips = [](double pixels) { return qRound(pixels * TwipsPerPixel); };
    const double left = format.leftMargin() + format.indent() * m_document.indentWidth();
    const struct
    {
        const char *word;
        int value;
    } spacings[] = {
        {"\\li", twips(left)},
        {"\\ri", twips(format.rightMargin())},
        {"\\fi", twips(format.textIndent())},
        {"\\sb", twips(format.topMargin())},
        {"\\sa", twips(format.bottomMargin())},
    };
    for (const auto &spacing : spacings) {
        if (spacing.value != 0)
            writeWord(spacing.word, spacing.value);
    }
}

void RtfWriter::writeRun(const Run &run)
{
    const QTextCharFormat &format = run.format;
    m_body += '{';
    writeWord("\\f", fontIndex(format, run.charset));
    writeWord("\\fs", halfPointsOf(format));
    if (const int color = colorIndex(format); color > 0)
        writeWord("\\cf", color);
    if (format.fontWeight() >= QFont::DemiBold)
        m_body += "\\b";
    if (format.fontItalic())
        m_body += "\\i";
    if (format.fontUnderline())
        m_body += "\\ul";
    writeLanguage(format);
    m_body += ' ';
    m_unicodeSkip = 1;
    writeText(run.text, run.charset);
    m_body += '}';
}

void RtfWriter::writeText(const QString &text, int charset)
{
    for (qsizetype i = 0; i < text.size();) {
        const QStringView character = codePointAt(text, i);
        writeCharacter(character, charset);
        i += character.size();
    }
}

void RtfWriter::writeCharacter(QStringView character, int charset)
{
    const char16_t c = character.at(0).unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
        m_body += '\\';
        m_body += char(c);
    } else if (c == u'\t') {
        m_body += "\\tab ";
    } else if (c == QChar::LineSeparator) {
        m_body += "\\line ";
    } else if (c < 0x20 || c == 0x7F || c == QChar::ObjectReplacementCharacter) {
        // not text
    } else if (c < 0x80) {
        m_body += char(c);
    } else {
        // \uN for readers of Unicode, the code page's bytes for the others.
        const CodePage::Encoded encoded = CodePage::fromUnicode(charset, character.toString());
        writeUnicodeSkip(encoded.ok() ? int(encoded.bytes.size()) : 1);
        for (QChar unit : character) {
            m_body += unicodeWord(unit);
            if (!encoded.ok())
                m_body += '?';
        }
        if (encoded.ok()) {
            for (char byte : encoded.bytes)
                m_body += hexByte(byte);
        }
    }
}

// Writes the language of `format`, if it has one, which the reader gives back and word processors spell check in;
// Chinese and Japanese text takes its language from \langfe there.
bool RtfWriter::writeLanguage(const QTextCharFormat &format)
{
    const int language = RunLanguage::of(format);
    const int code = RtfLanguages::codeOf(language);
    if (code < 0)
        return false;
    writeWord("\\lang", code);
    if (isDoubleByte(LanguageTable[size_t(language)].charset))
        writeWord("\\langfe", code);
    return true;
}

void RtfWriter::writeUnicodeSkip(int count)
{
    if (count != m_unicodeSkip)
        writeWord("\\uc", count);
    m_unicodeSkip = count;
}

void RtfWriter::writeWord(const char *word, int parameter)
{
    m_body += word;
    m_body += QByteArray::number(parameter);
}

int RtfWriter::fontIndex(const QTextCharFormat &format, int charset)
{
    const QStringList families = format.fontFamilies().toStringList();
    const QString face = families.isEmpty() ? m_document.defaultFont().family() : families.first();
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i].face == face && m_fonts[i].charset == charset)
            return int(i);
    }
    m_fonts.push_back({face, charset});
    return int(m_fonts.size() - 1);
}

int RtfWriter::colorIndex(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush)
        return 0;
    const QColor color = format.foreground().color();
    for (size_t i = 0; i < m_colors.size(); ++i) {
        if (m_colors[i].rgb() == color.rgb())
            return int(i + 1);
    }
    m_colors.push_back(color);
    return int(m_colors.size());
}

int RtfWriter::halfPointsOf(const QTextCharFormat &format) const
{
    qreal points = format.fontPointSize();
    if (points <= 0)
        points = m_document.defaultFont().pointSizeF();
    return points > 0 ? qRound(points * 2) : 24;
}

// The face in the font's own code page, up to the ';' that ends it; a character that
// the code page lacks as \uN.
QByteArray RtfWriter::faceName(const RtfFont &font)
{
    QByteArray name;
    for (qsizetype i = 0; i < font.face.size();) {
        const QStringView character = codePointAt(font.face, i);
        i += character.size();
        const CodePage::Encoded encoded = CodePage::fromUnicode(font.charset, character.toString());
        if (!encoded.ok()) {
            for (QChar unit : character)
                name += unicodeWord(unit) + '?';
            continue;
        }
        for (char byte : encoded.bytes) {
            if (byte == '\\' || byte == '{' || byte == '}')
                name += '\\';
            if (uchar(byte) >= 0x80)
                name += hexByte(byte);
            else if (byte != ';' && uchar(byte) >= 0x20)
                name += byte;
        }
    }
    return name;
}

QByteArray RtfWriter::fontTable() const
{
    QByteArray table = "{\\fonttbl";
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        const RtfFont &font = m_fonts[i];
        table += "{\\f" + QByteArray::number(qulonglong(i)) + familyOf(font.face, font.charset) + "\\fcharset"
                 + QByteArray::number(font.charset) + ' ' + faceName(font) + ";}";
    }
    return table + '}';
}

QByteArray RtfWriter::colorTable() const
{
    QByteArray table = "{\\colortbl;";
    for (const QColor &color : m_colors) {
        table += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue"
                 + QByteArray::number(color.blue()) + ';';
    }
    return table + '}';
}

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    return RtfWriter(document).write();
}
