// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/application.h"

#include "platform/widgets/dialogs.h"
#include "platform/widgets/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

QString applicationTitle()
{
    return QString::fromUtf8("撰灵 - Abstractix");
}

QString startDirectory()
{
    const QString listName = QStringLiteral("list.lst");
    const QString current = QDir::currentPath();
    if (QFileInfo(QDir(current).filePath(listName)).isFile())
        return current;
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/abstractix"));
    if (QFileInfo(installed.filePath(listName)).isFile())
        return installed.canonicalPath();
    return current;
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setNames();
    installFontSubstitutions();
}

void Application::installQtTranslations()
{
    // The interface is Chinese on every system, so Qt's own texts (its dialogs' buttons,
    // the editors' context menus) are too, where Qt's translations are installed.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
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
