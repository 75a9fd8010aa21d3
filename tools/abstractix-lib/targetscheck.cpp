// SPDX-License-Identifier: GPL-3.0-or-later
#include "targetscheck.h"

#include "check/journalprofile.h"
#include "check/targets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Findings checkTargetsFile(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return {};
    const QString name = QDir(path).filePath(QString::fromLatin1(TargetsFileName));
    QFile file(name);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{name, 0, QStringLiteral("cannot read: %1").arg(file.errorString()), false}};
    Findings findings;
    for (const TargetsError &error : readTargets(file.readAll()).errors)
        findings.push_back({name, error.line, error.message, false});
    return findings;
}

Findings checkProfilesFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{path, 0, QStringLiteral("cannot read: %1").arg(file.errorString()), false}};
    Findings findings;
    for (const ProfileError &error : readProfiles(file.readAll()).errors)
        findings.push_back({path, error.line, error.message, false});
    return findings;
}
