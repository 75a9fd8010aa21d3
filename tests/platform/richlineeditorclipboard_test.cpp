// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text editor's clipboard formats: RTF beside HTML and plain text, so that
// every run keeps its character set on the way out and back in.
#include "platform/documentruns.h"
#include "platform/rtf/rtfreader.h"
#include "platform/widgets/richlineeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// Reaches the editor's clipboard hooks.
class Editor : public RichLineEditor
{
public:
    using RichLineEditor::canInsertFromMimeData;
    using RichLineEditor::createMimeDataFromSelection;
};

class EditorClipboard : public testing::Test
{
protected:
    void SetUp() override
    {
        m_editor.setAttributes({QStringLiteral("Arial"), 11, 134, Qt::black, true});
        m_editor.addText(QString::fromUtf8("中文摘要"));
        m_editor.setAttributes({QStringLiteral("Arial"), 10, 204, Qt::blue, false});
        m_editor.addText(QString::fromUtf8("Русский реферат"));
        m_editor.setAttributes({QStringLiteral("Arial"), 10, 0, Qt::black, false});
        m_editor.addText(QStringLiteral("English abstract"));
    }

    void selectAll()
    {
        QTextCursor cursor = m_editor.textCursor();
        cursor.select(QTextCursor::Document);
        m_editor.setTextCursor(cursor);
    }

    static std::unique_ptr<QMimeData> rtfOnly(const QByteArray &rtf, const char *format = "text/rtf")
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(format), rtf);
        return data;
    }

    Editor m_editor;
};

TEST_F(EditorClipboard, TheSelectionGoesOutAsRtfHtmlAndPlainText)
{
    selectAll();
    const std::unique_ptr<QMimeData> data(m_editor.createMimeDataFromSelection());
    for (const char *format : {"text/rtf", "application/rtf"}) {
        SCOPED_TRACE(format);
        QTextDocument copy;
        QTextCursor cursor(&copy);
        ASSERT_TRUE(readRtf(data->data(QString::fromLatin1(format)), cursor));
        EXPECT_EQ(documentRuns(copy), documentRuns(*m_editor.document()));
    }
    EXPECT_TRUE(data->html().contains(QString::fromUtf8("Русский реферат")));
    EXPECT_EQ(data->text(), m_editor.toPlainText());
}

TEST_F(EditorClipboard, OnlyTheSelectionGoesOut)
{
    QTextCursor cursor = m_editor.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    m_editor.setTextCursor(cursor);
    const std::unique_ptr<QMimeData> data(m_editor.createMimeDataFromSelection());
    EXPECT_EQ(data->text(), QString::fromUtf8("中文"));
    QTextDocument copy;
    QTextCursor in(&copy);
    ASSERT_TRUE(readRtf(data->data(QStringLiteral("text/rtf")), in));
    EXPECT_EQ(copy.toPlainText(), QString::fromUtf8("中文"));
}

TEST_F(EditorClipboard, RtfIsPastedWithItsCharacterSetsInPlaceOfTheSelection)
{
    for (const char *format : {"text/rtf", "application/rtf"}) {
        SCOPED_TRACE(format);
        selectAll();
        const std::unique_ptr<QMimeData> copied(m_editor.createMimeDataFromSelection());
        const std::vector<RunInfo> runs = documentRuns(*m_editor.document());
        std::unique_ptr<QMimeData> pasted = rtfOnly(copied->data(QStringLiteral("text/rtf")), format);
        EXPECT_TRUE(m_editor.canInsertFromMimeData(pasted.get()));

        selectAll();
        QApplication::clipboard()->setMimeData(pasted.release());
        m_editor.paste();
        EXPECT_EQ(documentRuns(*m_editor.document()), runs);
    }
}

TEST_F(EditorClipboard, PastedRtfIsOneStepOfTheUndoHistory)
{
    const QString before = m_editor.toPlainText();
    QApplication::clipboard()->setMimeData(rtfOnly("{\\rtf1 one\\par two}").release());
    m_editor.moveCursor(QTextCursor::End);
    m_editor.paste();
    EXPECT_EQ(m_editor.toPlainText(), before + QStringLiteral("one\ntwo"));
    m_editor.undo();
    EXPECT_EQ(m_editor.toPlainText(), before);
}

TEST_F(EditorClipboard, WithoutRtfHtmlOrPlainTextIsPasted)
{
    auto *html = new QMimeData;
    html->setHtml(QStringLiteral("<b>bold</b>"));
    html->setText(QStringLiteral("plain"));
    QApplication::clipboard()->setMimeData(html);
    m_editor.clear();
    m_editor.paste();
    EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("bold"));
    EXPECT_TRUE(m_editor.textCursor().charFormat().fontWeight() >= QFont::Bold);

    auto *plain = new QMimeData;
    plain->setText(QStringLiteral("plain"));
    QApplication::clipboard()->setMimeData(plain);
    m_editor.paste();
    EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("boldplain"));
}

TEST_F(EditorClipboard, NotRtfUnderAnRtfNameIsNoRtf)
{
    auto data = rtfOnly("plain words");
    data->setText(QStringLiteral("text"));
    QApplication::clipboard()->setMimeData(data.release());
    m_editor.clear();
    m_editor.paste();
    EXPECT_EQ(m_editor.toPlainText(), QStringLiteral("text"));
}

} // namespace
