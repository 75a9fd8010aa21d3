// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentruns.h"

#include "data/languagetable.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "readmestyle.h"

#include <QFile>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

const char *const Markdown = "# 撰灵 Abstractix\n"
                             "\n"
                             "中文说明, with English (text) and Русский.\n"
                             "\n"
                             "- one\n"
                             "- 二\n"
                             "\n"
                             "1. first\n"
                             "2. second\n"
                             "\n"
                             "Run `abstractix` now.\n";

std::vector<RunInfo> styledRuns()
{
    const QString song = utf8("宋体");
    const QString arial = QStringLiteral("Arial");
    return {
        {0, utf8("撰灵 "), song, GB2312_CHARSET, 16, true},
        {0, utf8("Abstractix"), arial, ANSI_CHARSET, 16, true},
        {1, utf8("中文说明, "), song, GB2312_CHARSET, 10.5},
        {1, utf8("with English (text) and "), arial, ANSI_CHARSET, 10.5},
        {1, utf8("Русский."), arial, RUSSIAN_CHARSET, 10.5},
        {2, utf8("\u2022 one"), arial, ANSI_CHARSET, 10.5},
        {3, utf8("\u2022 "), arial, ANSI_CHARSET, 10.5},
        {3, utf8("二"), song, GB2312_CHARSET, 10.5},
        {4, utf8("1. first"), arial, ANSI_CHARSET, 10.5},
        {5, utf8("2. second"), arial, ANSI_CHARSET, 10.5},
        {6, utf8("Run "), arial, ANSI_CHARSET, 10.5},
        {6, utf8("abstractix"), QStringLiteral("Courier New"), ANSI_CHARSET, 10.5},
        {6, utf8(" now."), arial, ANSI_CHARSET, 10.5},
    };
}

// Only the looks that the readme sets are compared.
std::vector<RunInfo> looksOf(std::vector<RunInfo> runs)
{
    for (RunInfo &run : runs) {
        run.color = 0;
        run.italic = run.underline = false;
    }
    return runs;
}

TEST(ReadmeStyle, GivesEachScriptItsFontAndCharacterSet)
{
    QTextDocument document;
    document.setMarkdown(utf8(Markdown));
    styleReadme(document);
    EXPECT_EQ(looksOf(documentRuns(document)), styledRuns());
    EXPECT_GT(document.findBlockByNumber(2).blockFormat().indent(), 0);
    EXPECT_EQ(document.findBlockByNumber(2).textList(), nullptr);
}

TEST(ReadmeStyle, SurvivesTheWayThroughRtf)
{
    QTextDocument document;
    document.setMarkdown(utf8(Markdown));
    styleReadme(document);
    const QByteArray rtf = writeRtf(document);
    EXPECT_TRUE(rtf.contains(R"(\fnil\fcharset134 \'cb\'ce\'cc\'e5;)")) << rtf.toStdString();

    QTextDocument read;
    loadRtfOrPlainText(rtf, read);
    EXPECT_EQ(looksOf(documentRuns(read)), styledRuns());
    EXPECT_GT(read.findBlockByNumber(2).blockFormat().leftMargin(), 0);
}

// The shipped readme reads back as it was written, paragraph by paragraph and run by run.
TEST(ReadmeStyle, CarriesTheShippedReadme)
{
    QFile source(qEnvironmentVariable("ABSTRACTIX_SOURCE_DIR") + QStringLiteral("/templates/readme.md"));
    if (!source.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no readme source";
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    styleReadme(document);

    QTextDocument read;
    loadRtfOrPlainText(writeRtf(document), read);
    EXPECT_EQ(blockTexts(read), blockTexts(document));
    EXPECT_EQ(looksOf(documentRuns(read)), looksOf(documentRuns(document)));
}

} // namespace
