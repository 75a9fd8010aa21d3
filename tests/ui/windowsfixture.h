// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scripteddialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

class QComboBox;

/// Failure messages show texts as they read.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

/// Picks entry `index` of `list` with the mouse in its drop-down list.
void pickWithMouse(QComboBox *list, int index);
/// Picks entry `index` of `list` with the arrow keys, each of which counts as the user's
/// pick; a list that takes no keys (a disabled one) stays as it is.
void pickWithKeyboard(QComboBox *list, int index);

/// The program's five windows, created the way start-up creates them, in a fresh start
/// directory that is the current directory meanwhile; dialogs are answered by script.
class WindowsFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes `bytes` into the start directory as `name`.
    void writeFile(const QString &name, std::string_view bytes) const;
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
