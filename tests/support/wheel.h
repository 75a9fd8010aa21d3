// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

/// Qt Test has no wheel of its own. QCoreApplication names this function its friend for
/// delivering an event as the window system does; only such an event follows Qt's
/// rules for a real wheel (the focus it gives, the parents it goes on to).
inline bool qt_sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

/// Turns the mouse wheel one notch down over the middle of `widget`, as a real mouse does.
inline void turnWheelDown(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    qt_sendSpontaneousEvent(widget, &wheel);
}
