// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/formcolors.h"

#include <QWidget>

void setFormColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}
