// SPDX-License-Identifier: GPL-3.0-or-later
// The language of each run in RTF: what the writer writes (\lang, and \langfe for Chinese and
// Japanese) comes back from the reader, and documents of word processors give their runs
// the languages that they name, where the text can be in them.
#include "data/languagetable.h"
#include "platform/rtf/rtflanguages.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/rtf/runformat.h"
#include "platform/rtf/runlanguage.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

/// A piece of text and its language (-1: none), the paragraph mark's as "¶".
struct LanguagePiece
{
    QString text;
    int language;

    bool operator==(const LanguagePiece &) const = default;
};

void PrintTo(const LanguagePiece &piece, std::ostream *out)
{
    *out << '"' << piece.text.toStdString() << "\" " << piece.language;
}

/// Every block's runs, neighbours of one language joined, then its mark's language.
std::vector<LanguagePiece> languagePieces(const QTextDocument &document)
{
    std::vector<LanguagePiece> pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const size_t first = pieces.size();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const int language = RunLanguage::of(it.fragment().charFormat());
            if (pieces.size() > first && pieces.back().language == language)
                pieces.back().text += it.fragment().text();
            else
                pieces.push_back({it.fragment().text(), language});
        }
        pieces.push_back({QString::fromUtf8("¶"), RunLanguage::of(block.charFormat())});
    }
    return pieces;
}

std::vector<LanguagePiece> readPieces(QByteArrayView rtf)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    EXPECT_TRUE(readRtf(rtf, cursor));
    return languagePieces(document);
}

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(RtfLanguages, CodesNameEveryRegionOfALanguageAndNothingElse)
{
    for (int language = 0; language < LanguageCount; ++language)
        EXPECT_EQ(RtfLanguages::languageOf(RtfLanguages::codeOf(language)), language) << language;
    const struct
    {
        int code;
        int language;
    } cases[] = {
        {1028, Language::Chinese},
        {3076, Language::Chinese},
        {2057, Language::English},
        {3084, Language::French},
        {2055, Language::German},
        {1034, Language::Spanish},
        {2058, Language::Spanish},
        {1024, -1},
        {1040, -1 /* Italian */},
        {1042, -1 /* Korean */},
        {0, -1},
        {-1033, -1},
        {0x10000 + 1033, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RtfLanguages::languageOf(c.code), c.language) << c.code;
    EXPECT_EQ(RtfLanguages::codeOf(-1), -1);
    EXPECT_EQ(RtfLanguages::codeOf(LanguageCount), -1);
}

// An abstract as the wizard writes it: each line and run in its language, an empty line
// whose only sign of its language is its mark, a Latin word inside the Chinese text.
TEST(RtfLanguages, OfTheProgramsOwnRunsComeBackFromItsDocuments)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const auto add = [&](const QString &text, int language, int charset) {
        QTextCharFormat format;
        RunFormat::setCharsetOf(format, charset);
        RunLanguage::set(format, language);
        cursor.insertText(text, format);
    };
    const auto newLine = [&](int language, int charset) {
        QTextCharFormat mark;
        RunFormat::setCharsetOf(mark, charset);
        RunLanguage::set(mark, language);
        cursor.setBlockCharFormat(mark);
        cursor.insertBlock(QTextBlockFormat(), mark);
    };
    add(u8("    本文研究了DNA的结构。"), Language::Chinese, GB2312_CHARSET);
    newLine(Language::Chinese, GB2312_CHARSET);
    newLine(Language::Chinese, GB2312_CHARSET);
    add(u8("    関キーワード"), Language::Japanese, GB2312_CHARSET);
    newLine(Language::Japanese, GB2312_CHARSET);
    add(u8("    We studied "), Language::English, ANSI_CHARSET);
    add(u8("la structure "), Language::French, ANSI_CHARSET);
    add(u8("und Form, "), Language::German, ANSI_CHARSET);
    add(u8("y más. "), Language::Spanish, ANSI_CHARSET);
    add(u8("Структура"), Language::Russian, RUSSIAN_CHARSET);
    add(u8(" typed"), -1, ANSI_CHARSET);
    newLine(Language::English, ANSI_CHARSET);
    const std::vector<LanguagePiece> written = languagePieces(document);

    EXPECT_EQ(readPieces(writeRtf(document)), written);
}

TEST(RtfLanguages, OfOtherDocumentsAreThoseTheyNameWhereTheTextCanBeInThem)
{
    const struct
    {
        const char *name;
        QByteArrayView rtf;
        std::vector<LanguagePiece> pieces;
    } cases[] = {
        {"Western text takes \\lang, Chinese text \\langfe, as Word writes them",
         "{\\rtf1\\ansi{\\lang1033\\langfe2052 The \\u26412?\\u25991? text}}",
         {{u8("The "), Language::English},
          {u8("本文 "), Language::Chinese},
          {u8("text"), Language::English},
          {u8("¶"), -1}}},
        {"a region of a language is the language",
         "{\\rtf1\\ansi{\\lang3084 Le texte}}",
         {{u8("Le texte"), Language::French}, {u8("¶"), -1}}},
        {"the document's defaults, until a run names its own",
         "{\\rtf1\\ansi\\deflang1031\\deflangfe1041 Text \\u12354? {\\lang1034 texto}}",
         {{u8("Text "), Language::German},
          {u8("あ "), Language::Japanese},
          {u8("texto"), Language::Spanish},
          {u8("¶"), Language::German}}},
        {"\\plain goes back to the defaults",
         "{\\rtf1\\ansi\\deflang1036 \\lang1033 English\\plain  fran\\'e7ais}",
         {{u8("English"), Language::English}, {u8(" français"), Language::French}, {u8("¶"), Language::French}}},
        {"Cyrillic is never English, Chinese text never Russian",
         "{\\rtf1\\ansi{\\lang1033 \\u1058?\\u1077?\\u1082?\\u1089?\\u1090?}{\\lang1049 \\u20013?}}",
         {{u8("Текст中"), -1}, {u8("¶"), -1}}},
        {"no language, or one the program does not know",
         "{\\rtf1\\ansi{\\lang1024 none }{\\lang1040 italiano}}",
         {{u8("none italiano"), -1}, {u8("¶"), -1}}},
        {"digits and signs go with the text around them",
         "{\\rtf1\\ansi{\\lang1033\\langfe2052 \\u24180?2024, DNA}}",
         {{u8("年2024, "), Language::Chinese}, {u8("DNA"), Language::English}, {u8("¶"), -1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readPieces(c.rtf), c.pieces);
    }
}

} // namespace
