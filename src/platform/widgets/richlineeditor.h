// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/runformat.h"

#include <QTextCursor>
#include <QTextEdit>

#include <string>
#include <string_view>

/// A rich-text control written line by line: set the attributes, then add a line.
/// Each run keeps its character set in its format (RunFormat), so it knows its code page.
class RichLineEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichLineEditor(QWidget *parent = nullptr);

    const TextAttributes &attributes() const { return m_attributes; }
    void setAttributes(const TextAttributes &attributes);
    void setCharset(int charset);

    /// Adds a line of bytes in the current character set's code page.
    void addLine(std::string_view bytes);
    /// Adds a line of text with the current attributes.
    void addText(const QString &text);

    /// Empties the editor as one undoable step (QTextEdit::clear would drop the history).
    void clearLines();

    int lineCount() const;
    QString line(int index) const;
    /// Line `index` in the code page of its first run.
    std::string lineBytes(int index) const;

    /// Groups the following changes into one step of the undo history; text typed after
    /// the step is a step of its own.
    void beginEditBlock();
    void endEditBlock();

protected:
    /// The selection as RTF ("text/rtf" and "application/rtf"), HTML and plain text, so
    /// that every run keeps its character set where RTF is understood.
    QMimeData *createMimeDataFromSelection() const override;
    /// RTF is taken first, then HTML or plain text.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QTextCursor m_cursor;
    TextAttributes m_attributes;
    bool m_firstLineAdded = false;
};
