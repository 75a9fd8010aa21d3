// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/wheelguard.h"

#include <QEvent>
#include <QWidget>

WheelGuard::WheelGuard(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    // Qt gives a wheel-focus control the focus before it sees the wheel, which would let
    // every wheel through.
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control || event->type() != QEvent::Wheel || m_control->hasFocus())
        return false;
    event->ignore(); // an ignored wheel goes on to the parent
    return true;
}
