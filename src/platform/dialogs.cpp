// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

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
        return dialog.exec() == QDialog::Accepted;
    }

    QMessageBox::StandardButton confirm(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, title, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        return answer == QMessageBox::Yes || answer == QMessageBox::No ? QMessageBox::StandardButton(answer)
                                                                      : QMessageBox::Cancel;
    }

    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::critical(parent, title, text);
    }

private:
    static std::optional<QString> run(QWidget *parent, const FileDialogSetup &setup, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // The program asks its own overwrite question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(setup.filter);
        dialog.setDefaultSuffix(setup.defaultSuffix);
        dialog.setDirectory(setup.directory);
        if (!setup.fileName.isEmpty())
            dialog.selectFile(setup.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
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
