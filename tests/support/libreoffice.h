// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

/// Whether LibreOffice is installed, to read documents as a real office suite does.
inline bool hasLibreOffice()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

/// What LibreOffice reads from `file`, converted to UTF-8 text.
inline QString readWithLibreOffice(const QString &file, const QTemporaryDir &dir)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // A profile of its own, so that no desktop's LibreOffice or another test run interferes.
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                           dir.filePath(QStringLiteral("out")), file});
    if (!process.waitForFinished(120000))
        return {};
    QFile text(dir.filePath(QStringLiteral("out/") + QFileInfo(file).completeBaseName() + QStringLiteral(".txt")));
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}
