// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

/// The application title; it labels the task-bar button and the error boxes.
QString applicationTitle();

/// The folder that holds list.lst and the template sets: the current one when it holds
/// list.lst (a set copied anywhere keeps working), else the data folder installed beside
/// the program (../share/abstractix from its bin) when that holds it, else the current one.
QString startDirectory();

/// The application object. An exception that escapes an event handler is shown in the
/// default error box, titled with the application title, and the program goes on.
class Application final : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    /// Shows `message` in the default error box.
    static void showError(const QString &message);

    /// The program's name and version as Qt reports them; set before any application
    /// object exists too, for the answers to --help and --version.
    static void setNames();

    /// Loads Qt's own Chinese texts for the windows, when they are installed; the command
    /// line's messages stay as Qt words them.
    static void installQtTranslations();
};
