// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

/// How a file dialog is set up before it is shown.
struct FileDialogSetup
{
    QString filter;        ///< in Qt's form, e.g. "Word文档 (*.doc)"; several separated by ";;"
    QString defaultSuffix; ///< without the dot, e.g. "doc"
    QString directory;     ///< the initial folder
    QString fileName;      ///< the name offered, if any
    QString title;         ///< what the dialog does; the platform's "Save As" when empty
    QString folderKey;     ///< the settings key under which its folder is kept between runs
};

/// A question whose buttons carry the program's own captions ("保存(&Save)") and say what
/// each answer does.
struct Question
{
    QString title;
    QString text;
    /// The buttons from left to right: the answer that each gives and its caption.
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; ///< takes Enter
    QMessageBox::StandardButton escapeButton = QMessageBox::Cancel;    ///< Escape and the close button
};

/// Every modal interaction of the program: file dialogs, the print dialog and message
/// boxes. The program uses the real one; tests install a scripted one.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// The chosen file's full path, or nothing when the user cancels.
    virtual std::optional<QString> openFile(QWidget *parent, const FileDialogSetup &setup) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const FileDialogSetup &setup) = 0;

    /// Runs the print dialog on `printer`; false when the user cancels.
    virtual bool print(QWidget *parent, QPrinter &printer) = 0;

    /// A confirmation box with Yes, No and Cancel (Yes the default, Escape cancels).
    virtual QMessageBox::StandardButton confirm(QWidget *parent, const QString &title, const QString &text) = 0;

    /// Asks `question` in a box of its buttons; the answer is the button pressed, or the
    /// escape button when the box is closed.
    virtual QMessageBox::StandardButton ask(QWidget *parent, const Question &question) = 0;

    /// A critical error box.
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
};

/// The dialogs in use; the real ones unless a test installed others.
Dialogs &dialogs();

/// Installs `replacement` (not owned); nullptr returns to the real dialogs.
void setDialogs(Dialogs *replacement);
