// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/showform.h"

#include <QWidget>

void showForm(QWidget *form)
{
    form->show();
    form->raise();
    form->activateWindow();
}
