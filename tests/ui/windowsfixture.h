// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/scripteddialogs.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

#include <ostream>
#include <string_view>

class QComboBox;
class QWidget;

/// Failure messages show texts as they read.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

/// The child of `window` named `name`; the test fails without it.
template <typename T = QWidget> T *controlOf(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

/// Whether `window` is on the screen; the wizard, the readme viewer and the insertion
/// editor are null until their first use, which counts as not shown.
bool isShown(const QWidget *window);

/// Picks entry `index` of `list` with the mouse in its drop-down list.
void pickWithMouse(QComboBox *list, int index);
/// Picks entry `index` of `list` with the arrow keys, each of which counts as the user's
/// pick; a list that takes no keys (a disabled one) stays as it is.
void pickWithKeyboard(QComboBox *list, int index);

/// The program's windows, created the way start-up creates them (the main window and the
/// About box; the other three on their first use), in a fresh start directory that is
/// the current directory meanwhile; dialogs are answered by script.
class WindowsFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A file in the start directory.
    QString path(const QString &name) const { return m_startDir.filePath(name); }
    /// Writes `bytes` into the start directory as `name`.
    void writeFile(const QString &name, std::string_view bytes) const;
    /// Writes the library `folder`/`stem`.lib from plain lines given in UTF-8, stored in
    /// the code page of `charset`.
    void writeLibrary(const QString &folder, const char *stem, int charset, std::initializer_list<const char *> lines);
    /// What file `name` of the start directory holds; empty when it cannot be read.
    QByteArray readBytes(const QString &name) const;
    /// Creates the windows; FormCreate reads what the start directory holds now.
    void createWindows();
    /// Shows the main window; the opening About box is dismissed as soon as it is up.
    void showMainWindow();

    QTemporaryDir m_startDir;
    ScriptedDialogs m_dialogs;

private:
    QString m_previousDir;
    bool m_created = false;
};
