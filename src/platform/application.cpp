// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <exception>

QString applicationTitle()
{
    return QString::fromUtf8("撰灵 - Abstractix");
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setNames();
    installFontSubstitutions();
}

void Application::setNames()
{
    setApplicationName(QStringLiteral("abstractix"));
    setApplicationVersion(QStringLiteral(ABSTRACTIX_VERSION));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

void Application::showError(const QString &message)
{
    dialogs().critical(activeWindow(), applicationTitle(), message);
}
