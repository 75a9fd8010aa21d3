// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and Paste of a two-language abstract: every language keeps its character set.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "platform/documentruns.h"
#include "platform/rtf/rtfreader.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

class Clipboard : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        chooseLanguages(Chinese, Russian);
        writeAbstract({{QString::fromUtf8("一种新的分析器"), QString::fromUtf8("новый анализатор")},
                       {QString::fromUtf8("它很快"), QString::fromUtf8("он быстрый")},
                       {QString::fromUtf8("分析器"), QString::fromUtf8("анализ")}});
        m_abstract = documentRuns(*MainForm->editor()->document());
    }

    std::vector<RunInfo> m_abstract;
};

TEST_F(Clipboard, CopyOffersRtfHtmlAndPlainText)
{
    MainForm->Copy1Click();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    for (const char *format : {"text/rtf", "application/rtf"}) {
        SCOPED_TRACE(format);
        QTextDocument document;
        QTextCursor cursor(&document);
        ASSERT_TRUE(readRtf(copied->data(QString::fromLatin1(format)), cursor));
        EXPECT_EQ(documentRuns(document), m_abstract);
    }
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->html().contains(QString::fromUtf8("анализатор")));
    EXPECT_EQ(copied->text(), MainForm->editor()->toPlainText());
}

TEST_F(Clipboard, PastingACopyGivesBackTheAbstractAsOneUndoableStep)
{
    MainForm->Copy1Click();
    MainForm->Clear1Click();
    MainForm->N3Click();
    EXPECT_EQ(documentRuns(*MainForm->editor()->document()), m_abstract);
    MainForm->Undo1Click();
    EXPECT_EQ(MainForm->editor()->toPlainText(), QString());
}

TEST_F(Clipboard, PasteReplacesTheSelection)
{
    auto *plain = new QMimeData;
    plain->setText(QStringLiteral("pasted"));
    QApplication::clipboard()->setMimeData(plain);
    QTextCursor cursor = MainForm->editor()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    MainForm->editor()->setTextCursor(cursor);
    MainForm->N3Click();
    EXPECT_EQ(MainForm->editor()->line(0), QStringLiteral("pasted"));
}

} // namespace
