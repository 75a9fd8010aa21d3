// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/blankedit.h"

#include "platform/codepage.h"
#include "platform/colors.h"
#include "wizard/codepagemark.h"

BlankEdit::BlankEdit(QWidget *parent)
    : QLineEdit(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Colors::clWhite);
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { markUnencodable(this, m_charset, text); });
}

void BlankEdit::setBytes(int charset, const std::string &bytes)
{
    m_charset = charset;
    const QString text = CodePage::toUnicode(charset, bytes);
    setText(text);
    markUnencodable(this, m_charset, text); // also when only the language changed
}

std::string BlankEdit::bytes() const
{
    return CodePage::fromUnicode(m_charset, text()).bytes;
}
