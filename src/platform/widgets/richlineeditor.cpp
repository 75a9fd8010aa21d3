// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/richlineeditor.h"

#include "platform/core/codepage.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
const QStringList RtfFormats = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};

/// The first RTF document that `source` holds, or nothing.
QByteArray rtfOf(const QMimeData *source)
{
    for (const QString &format : RtfFormats)
        if (source->hasFormat(format))
            return source->data(format);
    return {};
}
} // namespace

RichLineEditor::RichLineEditor(QWidget *parent)
    : QTextEdit(parent)
    , m_cursor(document())
{
    setAcceptRichText(true);
}

void RichLineEditor::setAttributes(const TextAttributes &attributes)
{
    m_attributes = attributes;
    setCurrentCharFormat(RunFormat::formatOf(attributes));
}

void RichLineEditor::setCharset(int charset)
{
    TextAttributes attributes = m_attributes;
    attributes.charset = charset;
    setAttributes(attributes);
}

void RichLineEditor::addLine(std::string_view bytes)
{
    addText(CodePage::toUnicode(m_attributes.charset, bytes));
}

void RichLineEditor::addText(const QString &text)
{
    const QTextCharFormat format = RunFormat::formatOf(m_attributes);
    m_cursor.movePosition(QTextCursor::End);
    if (document()->isEmpty() && !m_firstLineAdded) {
        m_cursor.setBlockCharFormat(format);
    } else {
        m_cursor.insertBlock(m_cursor.blockFormat(), format);
    }
    m_cursor.insertText(text, format);
    m_firstLineAdded = true;
}

void RichLineEditor::clearLines()
{
    m_cursor.select(QTextCursor::Document);
    m_cursor.removeSelectedText();
    m_cursor.setBlockCharFormat(RunFormat::formatOf(m_attributes));
    m_firstLineAdded = false;
}

int RichLineEditor::lineCount() const
{
    if (document()->isEmpty() && !m_firstLineAdded)
        return 0;
    return document()->blockCount();
}

QString RichLineEditor::line(int index) const
{
    return document()->findBlockByNumber(index).text();
}

std::string RichLineEditor::lineBytes(int index) const
{
    const QTextBlock block = document()->findBlockByNumber(index);
    const auto fragment = block.begin();
    const QTextCharFormat first = fragment.atEnd() ? block.charFormat() : fragment.fragment().charFormat();
    const int charset = RunFormat::charsetOf(first);
    return CodePage::fromUnicode(charset, block.text()).bytes;
}

void RichLineEditor::beginEditBlock()
{
    m_cursor.beginEditBlock();
}

void RichLineEditor::endEditBlock()
{
    // Qt merges text typed right after an edit block into the block's last insertion,
    // so one undo would take the typing and the whole block with it. A block that ends
    // in a format step (one that changes nothing) is never merged into.
    m_cursor.setBlockFormat(m_cursor.blockFormat());
    m_cursor.endEditBlock();
}

QMimeData *RichLineEditor::createMimeDataFromSelection() const
{
    const QTextDocumentFragment selection = textCursor().selection();
    QTextDocument copy;
    copy.setDefaultFont(document()->defaultFont());
    QTextCursor(&copy).insertFragment(selection);
    const QByteArray rtf = writeRtf(copy);

    auto *data = new QMimeData;
    for (const QString &format : RtfFormats)
        data->setData(format, rtf);
    data->setHtml(selection.toHtml());
    data->setText(selection.toPlainText());
    return data;
}

bool RichLineEditor::canInsertFromMimeData(const QMimeData *source) const
{
    return !rtfOf(source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

void RichLineEditor::insertFromMimeData(const QMimeData *source)
{
    // The reader replaces the selection in one step of the undo history.
    QTextCursor cursor = textCursor();
    if (!readRtf(rtfOf(source), cursor)) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}
