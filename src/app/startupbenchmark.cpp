// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startupbenchmark.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

StartupBenchmark::StartupBenchmark(QWidget *aboutBox, QWidget *mainWindow)
    : m_aboutBox(aboutBox)
    , m_mainWindow(mainWindow)
{
    m_aboutBox->installEventFilter(this);
    m_mainWindow->installEventFilter(this);
}

bool StartupBenchmark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_aboutBox && event->type() == QEvent::Show) {
        // Dismissed like a click on its button, once its show has been handled.
        QTimer::singleShot(0, m_aboutBox, &QWidget::hide);
    } else if (watched == m_mainWindow && event->type() == QEvent::Show) {
        // The native window exists from the show on; it is put on the screen afterwards.
        watchMainWindow();
    } else if (watched == m_mainWindowHandle && event->type() == QEvent::Expose && m_mainWindowHandle->isExposed()) {
        // Leaves the event loop as it is; quit() would first close the windows.
        QCoreApplication::exit(0);
    }
    return QObject::eventFilter(watched, event);
}

void StartupBenchmark::watchMainWindow()
{
    if (m_mainWindowHandle || !m_mainWindow->windowHandle())
        return;
    m_mainWindowHandle = m_mainWindow->windowHandle();
    m_mainWindowHandle->installEventFilter(this);
}
