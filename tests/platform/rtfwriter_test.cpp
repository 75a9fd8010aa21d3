// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentruns.h"

#include "data/languagetable.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/widgets/richlineeditor.h"

#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Black and not bold unless a case says otherwise, so black still gets an entry in the colour
// table.
TextAttributes attributesOf(const char *face, int pointSize, int charset, QColor color = Qt::black, bool bold = false)
{
    return {utf8(face), pointSize, charset, color, bold};
}

/// A new line with the given attributes, or a run with the given format appended to the
/// last line.
struct Piece
{
    std::variant<TextAttributes, QTextCharFormat> look;
    const char *text;
};

/// An editor written line by line, as the program writes its abstract.
std::unique_ptr<RichLineEditor> editorOf(const std::vector<Piece> &pieces)
{
    auto editor = std::make_unique<RichLineEditor>();
    // The writer's output depends on this font: it is \f0 in each golden document, and the empty
    // one closes with \f0\fs20 from it. Fixing it here keeps the expected strings independent of
    // the machine's default font.
    editor->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    for (const Piece &piece : pieces) {
        // Attributes start a line: they are set first so that addText writes its line with them. A
        // character format takes the other branch.
        if (const auto *attributes = std::get_if<TextAttributes>(&piece.look)) {
            editor->setAttributes(*attributes);
            editor->addText(utf8(piece.text));
        } else {
            // The text goes in at the very end without a paragraph break, so it joins the last
            // line. With no line written yet, it lands in the document's first, empty paragraph.
            QTextCursor cursor(editor->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(utf8(piece.text), std::get<QTextCharFormat>(piece.look));
        }
    }
    return editor;
}

std::unique_ptr<QTextDocument> readBack(const QByteArray &rtf)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    // EXPECT rather than ASSERT, because an ASSERT cannot leave a function that returns a value.
    // After a failed read the caller still gets a document, with whatever was read.
    EXPECT_TRUE(readRtf(rtf, cursor));
    return document;
}

// Sets no character set and no colour. A run with this format therefore leaves the colour table
// empty and has no \cf, and the writer picks the character set from the text itself.
QTextCharFormat plainFormat(const char *face, int pointSize)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{utf8(face)});
    format.setFontPointSize(pointSize);
    return format;
}

TEST(RtfWriter, WritesGoldenDocuments)
{
    const struct
    {
        const char *name;
        std::vector<Piece> pieces;
        const char *rtf;
    } cases[] = {
        {"western",
         {{attributesOf("Arial", 10, ANSI_CHARSET), "Hi {x}\\ caf\u00E9\tend"}},
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}{\colortbl;\red0\green0\blue0;})"
         "\r\n"
         R"(\pard{\f0\fs20\cf1 Hi \{x\}\\ caf\u233\'e9\tab end}\plain\f0\fs20})"
         "\r\n"},
        {"chinese and russian",
         {{attributesOf("宋体", 11, GB2312_CHARSET, Qt::blue, true), "中文"},
          {attributesOf("Times New Roman", 10, RUSSIAN_CHARSET), "Мир"}},
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset134 \'cb\'ce\'cc\'e5;})"
         R"({\f2\froman\fcharset204 Times New Roman;}}{\colortbl;\red0\green0\blue255;\red0\green0\blue0;})"
         "\r\n"
         R"(\pard{\f1\fs22\cf1\b \uc2\u20013\'d6\'d0\u25991\'ce\'c4}\plain\f1\fs22\par)"
         "\r\n"
         R"(\pard{\f2\fs20\cf2 \u1052\'cc\u1080\'e8\u1088\'f0}\plain\f2\fs20})"
         "\r\n"},
        {"empty",
         {},
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}{\colortbl;})"
         "\r\n"
         R"(\pard\plain\f0\fs20})"
         "\r\n"},
        {"faces outside their code page",
         {{attributesOf("宋体", 10, ANSI_CHARSET), "Key"}, {attributesOf("Шрифт", 10, RUSSIAN_CHARSET), "x"}},
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset0 \u23435?\u20307?;})"
         R"({\f2\fnil\fcharset204 \'d8\'f0\'e8\'f4\'f2;}}{\colortbl;\red0\green0\blue0;})"
         "\r\n"
         R"(\pard{\f1\fs20\cf1 Key}\plain\f1\fs20\par)"
         "\r\n"
         R"(\pard{\f2\fs20\cf1 x}\plain\f2\fs20})"
         "\r\n"},
        {"runs without a character set",
         {{plainFormat("Arial", 9), "a\U0001F600\u4E2D\u041C"}},
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset134 Arial;})"
         R"({\f2\fswiss\fcharset204 Arial;}}{\colortbl;})"
         "\r\n"
         R"(\pard{\f0\fs18 a\u-10179?\u-8704?}{\f1\fs18 \uc2\u20013\'d6\'d0}{\f2\fs18 \u1052\'cc}\plain\f0\fs20})"
         "\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole output is compared, line breaks and table order included, so a deliberate
        // change to the writer's format means new strings above.
        EXPECT_EQ(writeRtf(*editorOf(c.pieces)->document()).toStdString(), c.rtf);
    }
}

TEST(RtfWriter, WritesSevenBitAscii)
{
    const auto editor = editorOf({
        {attributesOf("宋体", 11, GB2312_CHARSET), "中文摘要：撰灵「测试」€"},
        {attributesOf("Arial", 10, ANSI_CHARSET), "Ünïcödé — “quotes” ½ \u00A0"},
        {attributesOf("Arial", 10, RUSSIAN_CHARSET), "Ёлка № 5"},
        {attributesOf("Arial", 10, ANSI_CHARSET), "\U0001F600 \u0E01 \u05D0"},
    });
    const QByteArray rtf = writeRtf(*editor->document());
    // The cast matters where char is signed: a byte such as 0xD6 would be negative there and pass
    // as less than 0x80.
    for (char byte : rtf)
        ASSERT_LT(uchar(byte), 0x80) << rtf.toStdString();
    // 0x1A is the ASCII substitute character, which a converter may put in place of a character it
    // cannot encode. It is below 0x80, so the loop above would let it through.
    EXPECT_FALSE(rtf.contains('\x1A'));
}

// A character that no code page holds is a \u with a question mark; so is each half of
// a surrogate pair. The skip count goes back to 1 for them.
TEST(RtfWriter, SetsTheSkipCountForEachCharacter)
{
    const auto editor = editorOf({{attributesOf("宋体", 11, GB2312_CHARSET), "中\u0E01文"}});
    const QByteArray rtf = writeRtf(*editor->document());
    EXPECT_TRUE(rtf.contains(R"({\f1\fs22\cf1 \uc2\u20013\'d6\'d0\uc1\u3585?\uc2\u25991\'ce\'c4})"))
        << rtf.toStdString();
}

// Margins and indent are written at 15 twips to the unit: 20 becomes \li300, -10 becomes \fi-150,
// 8 becomes \sb120 and 4 becomes \sa60. These are whole numbers, so reading them back gives
// exactly the values that were set.
TEST(RtfWriter, WritesParagraphFormatting)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor cursor(&document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setLeftMargin(20);
    format.setTopMargin(8);
    format.setBottomMargin(4);
    format.setTextIndent(-10);
    cursor.setBlockFormat(format);
    cursor.insertText(QStringLiteral("centred"));
    const QByteArray rtf = writeRtf(document);
    // The match runs from \pard to the brace of the first run, so it also fixes the order of the
    // words and that nothing else stands between them.
    EXPECT_TRUE(rtf.contains(R"(\pard\qc\li300\fi-150\sb120\sa60{)")) << rtf.toStdString();

    const auto read = readBack(rtf);
    const QTextBlockFormat back = read->begin().blockFormat();
    EXPECT_EQ(back.alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(back.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(back.topMargin(), 8);
    EXPECT_DOUBLE_EQ(back.bottomMargin(), 4);
    EXPECT_DOUBLE_EQ(back.textIndent(), -10);
}

TEST(RtfWriter, RoundTripsAnAbstract)
{
    // Made with formatOf, these formats carry a character set as well as a look, unlike those of
    // plainFormat, so the runs can be compared by character set after reading.
    QTextCharFormat keywords = RunFormat::formatOf(attributesOf("Arial", 10, ANSI_CHARSET, Qt::darkGreen, true));
    QTextCharFormat chinese = RunFormat::formatOf(attributesOf("宋体", 12, GB2312_CHARSET));
    QTextCharFormat russian = RunFormat::formatOf(attributesOf("Times New Roman", 9, RUSSIAN_CHARSET));
    // Attributes as built here have no italic or underline, so both are set on the format
    // directly.
    russian.setFontItalic(true);
    russian.setFontUnderline(true);

    const struct
    {
        const char *name;
        std::vector<Piece> pieces;
    } cases[] = {
        {"chinese", {{attributesOf("宋体", 12, GB2312_CHARSET, Qt::blue, true), "中文摘要：本文研究了撰灵系统。"}}},
        {"western",
         {{attributesOf("Arial", 10, ANSI_CHARSET, Qt::red),
           "Abstract: caf\u00E9, na\u00EFve \u2014 \"q\" {b} back\\slash\ttab\u2028next"}}},
        {"russian", {{attributesOf("Times New Roman", 14, RUSSIAN_CHARSET), "Аннотация: Ёлка №5"}}},
        {"two languages with an empty line",
         {{attributesOf("宋体", 11, GB2312_CHARSET), "本文"},
          {attributesOf("宋体", 11, GB2312_CHARSET), ""},
          {attributesOf("Arial", 10, ANSI_CHARSET), "This paper"}}},
        {"mixed runs",
         {{attributesOf("宋体", 10, ANSI_CHARSET), "Key "},
          {keywords, "words: "},
          {chinese, "关键词；摘要"},
          {russian, " Ключевые слова"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto editor = editorOf(c.pieces);
        // A reference into the editor, which has to outlive the comparisons below.
        const QTextDocument &written = *editor->document();
        const auto read = readBack(writeRtf(written));
        EXPECT_EQ(blockTexts(*read), blockTexts(written));
        EXPECT_EQ(documentRuns(*read), documentRuns(written));
        // Both documents are walked in step, paragraph by paragraph. The format of the paragraph
        // itself is compared because an empty line has no text to carry its size and character
        // set.
        for (QTextBlock block = read->begin(), original = written.begin(); block.isValid();
             block = block.next(), original = original.next()) {
            EXPECT_EQ(block.charFormat().fontPointSize(), original.charFormat().fontPointSize());
            EXPECT_EQ(RunFormat::charsetOf(block.charFormat()), RunFormat::charsetOf(original.charFormat()));
        }
    }
}

// Text in a run whose code page cannot hold it comes back in one that can.
TEST(RtfWriter, MovesCharactersToACodePageThatHoldsThem)
{
    const auto editor = editorOf({{attributesOf("Arial", 10, RUSSIAN_CHARSET), "Мир 中文 café"}});
    const auto read = readBack(writeRtf(*editor->document()));
    const QString arial = QStringLiteral("Arial");
    const QRgb black = qRgb(0, 0, 0);
    // The run starts in the Russian character set and leaves it only where it must. The Chinese
    // characters move to GB2312, the space after them is already back in Russian with caf, and é,
    // which the Russian code page lacks, moves to the Western one. Face, size and colour stay the
    // same throughout.
    const std::vector<RunInfo> expected = {
        {0, utf8("Мир "), arial, RUSSIAN_CHARSET, 10, false, false, false, black},
        {0, utf8("中文"), arial, GB2312_CHARSET, 10, false, false, false, black},
        {0, utf8(" caf"), arial, RUSSIAN_CHARSET, 10, false, false, false, black},
        {0, utf8("é"), arial, ANSI_CHARSET, 10, false, false, false, black},
    };
    EXPECT_EQ(documentRuns(*read), expected);
}

} // namespace
