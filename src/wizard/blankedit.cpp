// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/blankedit.h"

#include "platform/codepage.h"
#include "platform/colors.h"
#include "platform/formcolors.h"
#include "wizard/codepagemark.h"

#include <QRegularExpression>

#include <algorithm>

BlankEdit::BlankEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFormColor(this, QPalette::Base, Colors::clWhite);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_marked = markUnencodable(this, m_charset, text); });
    connect(this, &QLineEdit::textEdited, this, &BlankEdit::keepOneLine);
}

void BlankEdit::keepOneLine(const QString &text)
{
    // A blank's text is part of one line of the abstract: line breaks that a paste
    // brings along would split that line.
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    if (!text.contains(lineBreaks))
        return;
    const int position = cursorPosition();
    setText(QString(text).replace(lineBreaks, QStringLiteral(" ")));
    setCursorPosition(std::min(position, int(this->text().size())));
}

void BlankEdit::setBytes(int charset, const std::string &bytes)
{
    m_charset = charset;
    const QString text = CodePage::toUnicode(charset, bytes);
    setText(text);
    m_marked = markUnencodable(this, m_charset, text); // also when only the language changed
}

std::string BlankEdit::bytes() const
{
    return CodePage::fromUnicode(m_charset, text()).bytes;
}
