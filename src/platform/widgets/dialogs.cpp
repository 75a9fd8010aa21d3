// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool staysOnTop(const QWidget *window)
{
    return window && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

/// Runs a modal `dialog` as the topmost, active window. While a stay-on-top window is
/// shown (the wizard, the insertion editor), a dialog that belongs to another window
/// would open beneath it and the program would look frozen: the dialog then belongs to
/// the active stay-on-top window, or to none when the active window is an ordinary one
/// (a window manager keeps a dialog in the layer of the window it belongs to), and stays
/// on top itself.
int execOnTop(QDialog &dialog)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.begin(), windows.end(), staysOnTop)) {
        QWidget *active = QApplication::activeWindow();
        QWidget *owner = staysOnTop(active) ? active : nullptr;
        if (owner != dialog.parentWidget())
            dialog.setParent(owner, dialog.windowFlags());
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    return dialog.exec();
}

class RealDialogs final : public Dialogs
{
public:
    std::optional<QString> openFile(QWidget *parent, const FileDialogSetup &setup) override
    {
        return run(parent, setup, QFileDialog::AcceptOpen);
    }

    std::optional<QString> saveFile(QWidget *parent, const FileDialogSetup &setup) override
    {
        return run(parent, setup, QFileDialog::AcceptSave);
    }

    bool print(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return execOnTop(dialog) == QDialog::Accepted;
    }

    QMessageBox::StandardButton confirm(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = execOnTop(box);
        return answer == QMessageBox::Yes || answer == QMessageBox::No ? QMessageBox::StandardButton(answer)
                                                                       : QMessageBox::Cancel;
    }

    QMessageBox::StandardButton ask(QWidget *parent, const Question &question) override
    {
        QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent);
        for (const auto &[answer, caption] : question.buttons)
            box.addButton(answer)->setText(caption);
        if (question.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(question.defaultButton);
        box.setEscapeButton(question.escapeButton);
        execOnTop(box);
        const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
        return answer == QMessageBox::NoButton ? question.escapeButton : answer;
    }

    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        execOnTop(box);
    }

private:
    static std::optional<QString> run(QWidget *parent, const FileDialogSetup &setup, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(parent);
        if (!setup.title.isEmpty())
            dialog.setWindowTitle(setup.title);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The program asks its own overwrite question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(setup.filter.split(QStringLiteral(";;")));
        dialog.setDefaultSuffix(setup.defaultSuffix);
        // A name typed without an extension takes that of the chosen type.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &setup](const QString &filter) {
            static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
            const QRegularExpressionMatch match = extension.match(filter);
            dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : setup.defaultSuffix);
        });
        dialog.setDirectory(setup.directory);
        if (!setup.fileName.isEmpty())
            dialog.selectFile(setup.fileName);
        if (execOnTop(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

RealDialogs realDialogs;
Dialogs *current = &realDialogs;

} // namespace

Dialogs &dialogs()
{
    return *current;
}

void setDialogs(Dialogs *replacement)
{
    current = replacement ? replacement : &realDialogs;
}
