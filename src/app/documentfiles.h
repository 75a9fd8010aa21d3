// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

class QWidget;

/// Whether a file (not a folder) of this name exists.
bool fileExists(const QString &fileName);

/// Runs the save dialog set up by `setup`, which keeps the chosen name to offer it the
/// next time. An existing file is given only after the user has answered Yes to the
/// overwrite question; nothing when the dialog is cancelled or the answer is not Yes.
std::optional<QString> chooseFileToSave(QWidget *parent, FileDialogSetup &setup);

/// Writes `bytes` as the whole content of `fileName`, leaving an existing file intact on
/// failure. A failure is shown in the error box, and the result is false.
bool saveOrReport(const QString &fileName, QByteArrayView bytes);
