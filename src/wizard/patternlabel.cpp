// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/patternlabel.h"

#include "platform/core/codepage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/formcolors.h"

PatternLabel::PatternLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setFormColor(this, QPalette::Window, Colors::cl3DLight);
    setFormColor(this, QPalette::WindowText, Colors::clBlack);
}

void PatternLabel::setLine(int charset, std::string bytes)
{
    m_bytes = std::move(bytes);
    setText(CodePage::toUnicode(charset, m_bytes));
    // Its accessible name tells its place in the pool; the description keeps its words.
    setAccessibleDescription(text());
}
