// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/dialogs.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

class CustomTemplateError;
class QWidget;

/// Whether a file (not a folder) of this name exists.
bool fileExists(const QString &fileName);

/// Points a save dialog that has not chosen a file yet at the folder it chose in an
/// earlier run, else at `preferred`, when the user can write there; else at the user's
/// documents folder. Once a file is chosen, its folder is offered again.
void offerSaveFolder(FileDialogSetup &setup, const QString &preferred);
/// Points an open dialog at the folder it chose last, in this run or an earlier one, when
/// that still exists; else at `preferred`.
void offerOpenFolder(FileDialogSetup &setup, const QString &preferred);
/// Keeps the folder of `fileName`, chosen in the dialog of `setup`, for its next runs.
void rememberFolder(FileDialogSetup &setup, const QString &fileName);

/// Runs the save dialog set up by `setup`, which keeps the chosen name and its folder to
/// offer them the next time. An existing file is given only after the user has answered Yes to the
/// overwrite question; nothing when the dialog is cancelled or the answer is not Yes.
std::optional<QString> chooseFileToSave(QWidget *parent, FileDialogSetup &setup);

/// Writes `bytes` as the whole content of `fileName`, leaving an existing file intact on
/// failure. A failure is shown in the error box, and the result is false.
bool saveOrReport(const QString &fileName, QByteArrayView bytes);
/// Shows the failure to save `fileName`, if there is one; the result is whether it was saved.
bool reportSave(const QString &fileName, const std::optional<QString> &failure);

/// The short message for a file `fileName` that cannot be read as a custom template: that
/// it is no template, then the line's number and at most its first 80 characters, decoded in the code page of
/// `charset`, with "…" where the line goes on; and a hint for a file whose line ends are LF alone.
QString templateProblem(const QString &fileName, const CustomTemplateError &error, int charset);
