// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/patternlabel.h"

#include "platform/codepage.h"
#include "platform/colors.h"

PatternLabel::PatternLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colors::cl3DLight);
    colours.setColor(QPalette::WindowText, Colors::clBlack);
    setPalette(colours);
}

void PatternLabel::setLine(int charset, std::string bytes)
{
    m_bytes = std::move(bytes);
    setText(CodePage::toUnicode(charset, m_bytes));
    // Its accessible name tells its place in the pool; the description keeps its words.
    setAccessibleDescription(text());
}
