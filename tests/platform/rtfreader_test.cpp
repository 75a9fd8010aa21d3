// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentruns.h"

#include "data/languagetable.h"
#include "platform/rtf/rtfreader.h"

#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QTextDocument> readDocument(QByteArrayView rtf)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    EXPECT_TRUE(readRtf(rtf, cursor));
    return document;
}

// The text as it stands, with '\n' between paragraphs (toPlainText would turn
// no-break spaces and line separators into plain ones).
QString textOf(QByteArrayView rtf)
{
    return blockTexts(*readDocument(rtf)).join(u'\n');
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

/// An RTF document and the text that it reads as.
struct TextCase
{
    const char *rtf;
    const char *text;
};

void expectTexts(std::initializer_list<TextCase> cases)
{
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(textOf(c.rtf), utf8(c.text));
    }
}

TEST(RtfReader, RecognisesRtfByItsHeader)
{
    const struct
    {
        QByteArrayView bytes;
        bool rtf;
    } cases[] = {
        {"{\\rtf1\\ansi x}", true}, {" \r\n\t{\\rtf", true}, {"{\\rtf", true},
        {"{\\rt", false},           {"rtf1", false},         {"", false},
        {"x{\\rtf1}", false},       {"{ \\rtf1}", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toByteArray().toStdString());
        EXPECT_EQ(isRtf(c.bytes), c.rtf);
    }
    QTextDocument document;
    QTextCursor cursor(&document);
    EXPECT_FALSE(readRtf("plain text", cursor));
    EXPECT_TRUE(document.isEmpty());
}

TEST(RtfReader, ReadsCharacterFormatting)
{
    const auto document = readDocument(
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(\f0\fs20 plain {\b bold}{\i italic\i0  upright}{\ul under\ulnone  none}{\uldb double} )"
        R"(\cf1 red\cf0  auto {\f1\fs36\cf2 big}\par\b second\b0  third\plain  reset})");
    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("Times New Roman");
    const QRgb red = qRgb(255, 0, 0);
    const std::vector<RunInfo> expected = {
        {0, QStringLiteral("plain "), arial, 0, 10, false, false, false, 0},
        {0, QStringLiteral("bold"), arial, 0, 10, true, false, false, 0},
        {0, QStringLiteral("italic"), arial, 0, 10, false, true, false, 0},
        {0, QStringLiteral(" upright"), arial, 0, 10, false, false, false, 0},
        {0, QStringLiteral("under"), arial, 0, 10, false, false, true, 0},
        {0, QStringLiteral(" none"), arial, 0, 10, false, false, false, 0},
        {0, QStringLiteral("double"), arial, 0, 10, false, false, true, 0},
        {0, QStringLiteral(" "), arial, 0, 10, false, false, false, 0},
        {0, QStringLiteral("red"), arial, 0, 10, false, false, false, red},
        {0, QStringLiteral(" auto "), arial, 0, 10, false, false, false, 0},
        {0, QStringLiteral("big"), times, 0, 18, false, false, false, qRgb(0, 0, 255)},
        {1, QStringLiteral("second"), arial, 0, 10, true, false, false, 0},
        {1, QStringLiteral(" third"), arial, 0, 10, false, false, false, 0},
        {1, QStringLiteral(" reset"), arial, 0, 12, false, false, false, 0},
    };
    EXPECT_EQ(documentRuns(*document), expected);
}

TEST(RtfReader, DecodesBytesByTheFontsCharacterSet)
{
    const auto document
        = readDocument(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset134 \'cb\'ce\'cc\'e5;})"
                       R"({\f1\fswiss\fcharset204 Arial Cyr;}{\f2\fswiss\fcharset0 Arial;}})"
                       R"(\f0\'d6\'d0\'ce\'c4\f1 \'cf\'f0\'e8\'e2\'e5\'f2\f2  caf\'e9})");
    const std::vector<RunInfo> expected = {
        {0, utf8("中文"), utf8("宋体"), GB2312_CHARSET, 12},
        {0, utf8("Привет"), QStringLiteral("Arial Cyr"), RUSSIAN_CHARSET, 12},
        {0, utf8(" café"), QStringLiteral("Arial"), ANSI_CHARSET, 12},
    };
    EXPECT_EQ(documentRuns(*document), expected);
}

TEST(RtfReader, ReadsTheCodePagesOfOtherCharacterSets)
{
    const struct
    {
        int charset;
        const char *bytes;
        const char *text;
    } cases[] = {
        {128, R"(\'82\'a0\'8a\'bf)", "あ漢"},
        {136, R"(\'a4\'a4\'a4\'e5)", "中文"},
        {238, R"(\'b9\'e6)", "ąć"},
        {161, R"(\'e1\'e2)", "αβ"},
        {2, R"(\'b7)", "·"},
        {255, R"(\'e9)", "é"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.charset);
        const QByteArray rtf
            = R"({\rtf1{\fonttbl{\f0\fcharset)" + QByteArray::number(c.charset) + R"( Face;}}\f0 )" + c.bytes + '}';
        const auto document = readDocument(rtf);
        const std::vector<RunInfo> runs = documentRuns(*document);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, utf8(c.text));
        EXPECT_EQ(runs[0].charset, c.charset);
    }
}

TEST(RtfReader, ReadsFaceNamesInAnyCodePage)
{
    const auto document = readDocument(
        R"({\rtf1{\fonttbl{\f0\fcharset0 \u23435?\u20307? x;}{\f1\fcharset204 \'d8\'f0\'e8\'f4\'f2;})"
        R"({\f2\fcharset134{\*\panose 0201}\'cb\'ce\'cc\'e5{\*\falt SimSun};}{\f3 Unfinished}}\f0 a\f1 b\f2 c\f3 d})");
    const std::vector<RunInfo> runs = documentRuns(*document);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].face, utf8("宋体 x"));
    EXPECT_EQ(runs[1].face, utf8("Шрифт"));
    EXPECT_EQ(runs[2].face, utf8("宋体"));
    EXPECT_EQ(runs[3].face, utf8("Unfinished"));
}

TEST(RtfReader, JoinsTheBytesOfADoubleByteCharacter)
{
    // A GBK trail byte may be a printable ASCII character, even a brace or a backslash.
    EXPECT_EQ(textOf(R"({\rtf1\ansicpg936 \'81@\'d6\'d0\'95\{\'81\\})"), utf8("\u4E02\u4E2D\u664E\u4E57"));
    EXPECT_EQ(textOf(R"({\rtf1{\fonttbl{\f0\fcharset134 SimSun;}}\f0 \'d6)"
                     "\r\n"
                     R"(\'d0})"),
              utf8("中"));
}

TEST(RtfReader, TakesTheDocumentsCodePageForFontsWithoutACharacterSet)
{
    const struct
    {
        const char *rtf;
        const char *text;
        int charset;
    } cases[] = {
        {R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fnil SimSun;}}\f0\'d6\'d0})", "中", GB2312_CHARSET},
        {R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fnil\fcharset1 SimSun;}}\f0\'d6\'d0})", "中", GB2312_CHARSET},
        {R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0 Arial;}}\'cc\'e8\'f0})", "Мир", RUSSIAN_CHARSET},
        {R"({\rtf1\ansi\'e9})", "é", ANSI_CHARSET},
        {R"({\rtf1\ansi\ansicpg1251 \f5\'e9})", "й", RUSSIAN_CHARSET},
        {R"({\rtf1\ansi\ansicpg99999 \'e9})", "é", ANSI_CHARSET},
        {R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fcharset0 Arial;}}\f0\'e9})", "é", ANSI_CHARSET},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rtf);
        const auto document = readDocument(c.rtf);
        const std::vector<RunInfo> runs = documentRuns(*document);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, utf8(c.text));
        EXPECT_EQ(runs[0].charset, c.charset);
    }
}

TEST(RtfReader, ReadsUnicodeCharactersAndSkipsTheirFallback)
{
    expectTexts({
        {R"({\rtf1\uc0\u20013\u25991})", "中文"},
        {R"({\rtf1\u20013?\u25991?})", "中文"},
        {R"({\rtf1\uc1\u20013?x})", "中x"},
        {R"({\rtf1\uc2\u20013\'d6\'d0\u25991\'ce\'c4 end})", "中文 end"},
        {R"({\rtf1\uc2\u20013 abcd})", "中cd"},
        {R"({\rtf1\uc2\u20013\'d6 ab})", "中ab"},
        {R"({\rtf1\u-24667?})", "龥"},
        {R"({\rtf1\u-10179?\u-8704?})", "\U0001F600"},
        {R"({\rtf1{\uc2 a}\u20013?b})", "a中b"},
        {R"({\rtf1{\uc3\u20013}abc})", "中abc"},
        {R"({\rtf1\u20013\par b})", "中b"},
        {R"({\rtf1\uc0 x\u1052\u1080\u1088 y})", "xМирy"},
        {R"({\rtf1\u99999999999?\u-99999?ok})", "ok"},
        {R"({\rtf1 a\u-10179?b})", "a\uFFFDb"},
    });
}

TEST(RtfReader, SkipsDestinationsThatAreNotBodyText)
{
    expectTexts({
        {R"({\rtf1{\*\generator Writer 1.0;}body})", "body"},
        {R"({\rtf1{\info{\title T}{\author A}}body})", "body"},
        {R"({\rtf1{\stylesheet{\s0 Normal;}{\s1 heading 1;}}body})", "body"},
        {R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", "ab"},
        {R"({\rtf1{\header head}{\footer foot}{\headerl x}{\footerf y}body})", "body"},
        {R"({\rtf1 a{\object\objemb{\*\objdata 0102}{\result shown}}b})", "ab"},
        {R"({\rtf1 a{\*\unknownthing {nested} text}b})", "ab"},
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        {R"({\rtf1 a{\pict\bin3 }}}}b})", "ab"},
        {R"({\rtf1 a{\pict\bin99999 })", "a"},
        {R"({\rtf1{\upr{ansi}{\*\ud{unicode}}}})", "ansi"},
        {R"({\rtf1 keep{\footnote note}})", "keep"},
    });
}

TEST(RtfReader, ReadsControlSymbolsAndSpecialCharacters)
{
    expectTexts({
        {R"({\rtf1 \\ \{ \} x})", "\\ { } x"},
        {R"({\rtf1 a\~b\-c\_d})", "a\u00A0b\u00ADc\u2011d"},
        {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", "—–•‘’“”"},
        {R"({\rtf1 a\tab b\line c})", "a\tb\u2028c"},
        {R"({\rtf1\b bold\b0  two  spaces})", "bold two  spaces"},
        {R"({\rtf1 line)"
         "\r\n"
         R"(joined})",
         "linejoined"},
        {R"({\rtf1 ctrl)"
         "\x01\x1A"
         R"( and tab)"
         "\t"
         R"(ok})",
         "ctrl and tab\tok"},
        {R"({\rtf1 x\'zz\'4y})", "xzzy"},
        {R"({\rtf1 a\-5b})", "a\u00AD5b"},
        {R"({\rtf1 a\fs-b})", "a-b"},
    });
}

TEST(RtfReader, EndsParagraphs)
{
    const auto document = readDocument(R"({\rtf1 one\par two\par\par four\)"
                                       "\n"
                                       R"(five\sect six\page seven})");
    EXPECT_EQ(blockTexts(*document),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QString(), QStringLiteral("four"),
                           QStringLiteral("five"), QStringLiteral("six"), QStringLiteral("seven")}));
}

TEST(RtfReader, ReadsParagraphFormatting)
{
    const auto document
        = readDocument(R"({\rtf1\pard\qc\li300\ri150\fi-150\sb120\sa240 centred\par\pard right\qr\par\pard plain})");
    const QTextBlockFormat first = document->begin().blockFormat();
    EXPECT_EQ(first.alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(first.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(first.rightMargin(), 10);
    EXPECT_DOUBLE_EQ(first.textIndent(), -10);
    EXPECT_DOUBLE_EQ(first.topMargin(), 8);
    EXPECT_DOUBLE_EQ(first.bottomMargin(), 16);
    EXPECT_EQ(document->begin().next().blockFormat().alignment(), Qt::AlignRight);
    const QTextBlockFormat last = document->lastBlock().blockFormat();
    EXPECT_EQ(last.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(last.leftMargin(), 0);
}

// A document as word processors write it: font hints for each script, destinations of
// their own, fields, pictures and list text.
TEST(RtfReader, ReadsAWordProcessorsDocument)
{
    const auto document = readDocument(
        R"({\rtf1\adeflang1025\ansi\ansicpg936\uc2\adeff0\deff0\stshfdbch13\deflang1033\deflangfe2052)"
        R"({\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;})"
        R"({\f13\fbidi \fnil\fcharset134\fprq2{\*\panose 02010600030101010101}\'cb\'ce\'cc\'e5{\*\falt SimSun};})"
        R"({\f39\fswiss\fcharset204\fprq2 Arial Cyr;}}{\colortbl;\red0\green0\blue0;\red0\green0\blue255;})"
        R"({\stylesheet{\ql \fs21\snext0 Normal;}}{\*\rsidtbl \rsid1}{\info{\title Abstract}{\creatim\yr2024}})"
        R"({\header \pard\plain head\par}\pard\plain \qj\sb120 \fs21\loch\af0\hich\af0\dbch\af13 )"
        R"({\rtlch\fcs1 \af0 \ltrch\fcs0 \b\f13\cf2\hich\af0\dbch\af13\loch\f0 \'d5\'aa\'d2\'aa\'a3\'ba})"
        R"({\f13 \u26412\'b1\'be\u25991\'ce\'c4}{\f39\uc1\u1040\'c0\u1085\'ed})"
        R"({\field{\*\fldinst {HYPERLINK "http://example.org/"}}{\fldrslt {\ul\cf2 link}}}\tab)"
        R"({\*\shppict{\pict{\*\picprop}\pngblip 89504e47}}{\nonshppict{\pict\wmetafile8\bin4 {}\}}}\par)"
        R"({\pntext\f0 1.\tab}\pard\fi-360\li720 item\par{\*\themedata 504b0304}})");
    EXPECT_EQ(blockTexts(*document), (QStringList{utf8("摘要：本文Ан"
                                                       "link\t"),
                                                  utf8("1.\titem"), QString()}));
    const std::vector<RunInfo> runs = documentRuns(*document);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, utf8("宋体"));
    EXPECT_EQ(runs[0].charset, GB2312_CHARSET);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].color, qRgb(0, 0, 255));
    EXPECT_EQ(runs[2].face, QStringLiteral("Arial Cyr"));
    EXPECT_EQ(runs[2].charset, RUSSIAN_CHARSET);
    EXPECT_EQ(document->begin().blockFormat().alignment(), Qt::AlignJustify);
}

TEST(RtfReader, ScopesFormattingByGroup)
{
    const auto document = readDocument(R"({\rtf1 a{\b b{\i c}d}e})");
    const std::vector<RunInfo> runs = documentRuns(*document);
    ASSERT_EQ(runs.size(), 5u);
    const struct
    {
        const char *text;
        bool bold;
        bool italic;
    } expected[]
        = {{"a", false, false}, {"b", true, false}, {"c", true, true}, {"d", true, false}, {"e", false, false}};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, utf8(expected[i].text));
        EXPECT_EQ(runs[i].bold, expected[i].bold);
        EXPECT_EQ(runs[i].italic, expected[i].italic);
    }
}

TEST(RtfReader, SurvivesDeepNesting)
{
    const auto nested = [](int depth, const char *inner) {
        return "{\\rtf1 a" + QByteArray(depth, '{') + inner + QByteArray(depth, '}') + "b}";
    };
    EXPECT_EQ(textOf(nested(200, "deep")), QStringLiteral("adeepb"));
    // Too deep to read: the deepest text is passed over, the rest stays.
    EXPECT_EQ(textOf(nested(300, "deep")), QStringLiteral("ab"));
    EXPECT_EQ(textOf(nested(100000, "x")), QStringLiteral("ab"));
    EXPECT_EQ(textOf("{\\rtf1 a" + QByteArray(100000, '{')), QStringLiteral("a"));
}

TEST(RtfReader, KeepsWhatATruncatedOrUnbalancedDocumentHolds)
{
    expectTexts({
        {R"({\rtf1 a}}}b)", "a"},
        {R"({\rtf1 a}{\rtf1 b})", "a"},
        {R"({\rtf1 a{{b)", "ab"},
        {R"({\rtf1{\fonttbl{\f0\fcharset134 SimSun;}}\f0 abc\'d6\'d0)", "abc中"},
        {R"({\rtf1 abc\)", "abc"},
        {R"({\rtf1 abc\'d)", "abc"},
        {R"({\rtf1 abc\u2001)", "abc\u07D1"},
        {R"({\rtf1{\fonttbl{\f0 Arial)", ""},
    });
}

// Every prefix of a real document reads without harm.
TEST(RtfReader, ReadsEveryPrefixOfADocument)
{
    const QByteArray rtf
        = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset134 \'cb\'ce\'cc\'e5;}})"
          R"({\colortbl;\red0\green0\blue128;}{\*\generator x;}\pard\qc\plain\f0\fs20 {\f1\fs22\cf1\b\uc2 \u20013\'d6\'d0})"
          R"({\f0 a\tab b\line c}\par{\pict\bin2 {}}\u-10179?\u-8704?\par})";
    for (qsizetype length = 0; length <= rtf.size(); ++length) {
        QTextDocument document;
        QTextCursor cursor(&document);
        readRtf(QByteArrayView(rtf).first(length), cursor);
    }
    EXPECT_EQ(textOf(rtf), utf8("中a\tb\u2028c\n\U0001F600\n"));
}

TEST(RtfReader, ClampsHugeNumbers)
{
    const auto document = readDocument(
        R"({\rtf1{\colortbl;\red99999\green-5\blue300;}\fs99999999999999999999\cf1 big\fs-4  small\uc99999999 \u20013 abc}def})");
    const std::vector<RunInfo> runs = documentRuns(*document);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("big"));
    EXPECT_EQ(runs[0].points, 1638);
    EXPECT_EQ(runs[0].color, qRgb(255, 0, 255));
    EXPECT_EQ(runs[1].text, utf8(" small中"));
    EXPECT_EQ(runs[1].points, 1);
}

TEST(RtfReader, PastesAtTheCursor)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("x-y"));
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    ASSERT_TRUE(readRtf(R"({\rtf1 A\par B})", cursor));
    EXPECT_EQ(blockTexts(document), (QStringList{QStringLiteral("xA"), QStringLiteral("By")}));
    // One paste is one step to undo.
    document.undo();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("x-y"));
}

TEST(RtfReader, ShowsOtherInputAsPlainText)
{
    const struct
    {
        QByteArrayView bytes;
        const char *text;
        int charset;
    } cases[] = {
        {"hello\r\nworld\rthird\nfourth", "hello\nworld\nthird\nfourth", ANSI_CHARSET},
        {"\xE4\xB8\xAD\xE6\x96\x87 readme", "中文 readme", GB2312_CHARSET},
        {"\xD6\xD0\xCE\xC4 readme", "中文 readme", GB2312_CHARSET},
        {"\xD0\x9C\xD0\xB8\xD1\x80", "Мир", RUSSIAN_CHARSET},
        {"{\\rt not rtf", "{\\rt not rtf", ANSI_CHARSET},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QTextDocument document;
        document.setPlainText(QStringLiteral("previous"));
        loadRtfOrPlainText(c.bytes, document);
        EXPECT_EQ(document.toPlainText(), utf8(c.text));
        const std::vector<RunInfo> runs = documentRuns(document);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs[0].charset, c.charset);
    }
}

TEST(RtfReader, LoadReplacesTheWholeDocument)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old\ntext"));
    loadRtfOrPlainText(R"({\rtf1 new})", document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("new"));
    loadRtfOrPlainText("", document);
    EXPECT_TRUE(document.isEmpty());
}

} // namespace
