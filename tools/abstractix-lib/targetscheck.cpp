// SPDX-License-Identifier: GPL-3.0-or-later
#include "targetscheck.h"

#include "check/journalprofile.h"
#include "check/targets.h"
#include "data/setheadings.h"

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

Findings checkHeadingsFile(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return {};
    QFile file(QDir(path).filePath(QString::fromLatin1(HeadingsFileName)));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{file.fileName(), 0, QStringLiteral("cannot read: %1").arg(file.errorString()), false}};
    const QByteArray bytes = file.readAll();
    Findings findings;
    for (const std::string &error : readSetHeadings(std::string_view(bytes.constData(), size_t(bytes.size()))).errors) {
        // "line N: message"
        const size_t colon = error.find(':');
        findings.push_back({file.fileName(), std::stoi(error.substr(5, colon - 5)),
                            QString::fromStdString(error.substr(colon + 2)), false});
    }
    return findings;
}
