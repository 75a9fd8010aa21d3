// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentfiles.h"

#include "platform/application.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFileInfo>

bool fileExists(const QString &fileName)
{
    return QFileInfo(fileName).isFile();
}

std::optional<QString> chooseFileToSave(QWidget *parent, FileDialogSetup &setup)
{
    const std::optional<QString> fileName = dialogs().saveFile(parent, setup);
    if (!fileName)
        return std::nullopt;
    setup.fileName = *fileName;
    if (fileExists(*fileName)) {
        const QString path = QDir::toNativeSeparators(*fileName);
        const QString question = path + QString::fromUtf8("已经存在，要覆盖原文件吗?") + QLatin1Char('\r')
                                 + QStringLiteral("Are you sure to overwrite the existing file ") + path
                                 + QLatin1Char('?');
        if (dialogs().confirm(parent, QStringLiteral("Confirm"), question) != QMessageBox::Yes)
            return std::nullopt;
    }
    return fileName;
}

bool saveOrReport(const QString &fileName, QByteArrayView bytes)
{
    const std::optional<QString> failure = saveFileContents(fileName, bytes);
    if (failure)
        Application::showError(QString::fromUtf8("无法保存文件(Cannot save the file) %1:\n%2")
                                   .arg(QDir::toNativeSeparators(fileName), *failure));
    return !failure;
}
