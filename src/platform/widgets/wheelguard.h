// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

/// Keeps the mouse wheel from changing a control that does not have the keyboard focus,
/// so that a wheel turned while the pointer passes over a list changes no choice. The
/// wheel goes on to the control's parent instead: a scrolling area around it scrolls.
/// The wheel no longer gives the control the focus either.
class WheelGuard final : public QObject
{
    Q_OBJECT

public:
    /// Guards `control`; the guard belongs to it.
    explicit WheelGuard(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
};
