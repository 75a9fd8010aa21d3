// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/generator.h"

#include "platform/richlineeditor.h"

TGenerator *Generator = nullptr;

TGenerator::TGenerator(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("撰灵 - Abstractix"));
}

TGenerator::~TGenerator() = default;

void TGenerator::setMainWindowControls(RichLineEditor *editor, QWidget *primaryList, QWidget *secondaryList)
{
    m_editor = editor;
    m_primaryList = primaryList;
    m_secondaryList = secondaryList;
}
