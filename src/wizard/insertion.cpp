// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/insertion.h"

TInsertion *Insertion = nullptr;

TInsertion::TInsertion(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("临时插入编辑器"));
}

TInsertion::~TInsertion() = default;
