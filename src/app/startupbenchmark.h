// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

/// Start-up without a user, for the start-up benchmark: the opening About box is
/// dismissed as soon as it is shown, and the application quits as soon as the main
/// window is exposed on the screen. Nothing else of the start-up changes.
class StartupBenchmark final : public QObject
{
public:
    /// Watches `aboutBox` and `mainWindow`; install before the main window is shown.
    StartupBenchmark(QWidget *aboutBox, QWidget *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchMainWindow();

    QPointer<QWidget> m_aboutBox;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWindow> m_mainWindowHandle;
};
