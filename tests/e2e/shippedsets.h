// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowsfixture.h"

#include <QByteArray>
#include <QString>

#include <string>

class QAction;
class QObject;
class QWidget;

/// Input as a person gives it, through Qt Test's mouse and key simulation.
namespace User {

/// A left click in the middle of `widget`.
void click(QWidget *widget);
/// Types `text` into `widget`: key clicks for ASCII, key events carrying the character
/// for other letters, an input method's commit for Chinese and Japanese.
void type(QWidget *widget, const QString &text);
/// Chooses the main window's menu item `name`.
void menu(const char *name);

} // namespace User

/// The text `bytes` of the language of `charset`, in Unicode.
QString textOf(int charset, const std::string &bytes);

/// The folders of the template sets that the program ships, as list.lst names them.
inline constexpr const char *ShippedSetFolders[]
    = {"article", "thesis", "structured", "review", "engineering", "humanities"};

/// Copies the built start directory, with the shipped template sets, into `folder`.
void copyBuiltStartDir(const QString &folder);

/// The program's windows started in a copy of the built start directory, which holds
/// the shipped template sets; the main window is up.
class ShippedSetsFixture : public WindowsFixture
{
protected:
    void SetUp() override;

    /// Picks template set `folder` and the languages (rows of LanguageTable) in the main
    /// window; a secondary language below 0 means one-language mode.
    void chooseAbstract(const std::string &folder, int primary, int secondary);
};
