// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

/// Whether LibreOffice is installed, to read documents as a real office suite does.
inline bool hasLibreOffice()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

/// `file` converted by LibreOffice with `filter` ("txt:Text (encoded):UTF8") into the folder
/// `folder` of `dir`, read back as UTF-8 with the file name ending in `suffix`.
inline QString convertWithLibreOffice(const QString &file, const QTemporaryDir &dir, const QString &filter,
                                      const QString &folder, const QString &suffix)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // A profile of its own, so that no desktop's LibreOffice or another test run interferes.
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                           QStringLiteral("--outdir"), dir.filePath(folder), file});
    if (!process.waitForFinished(120000))
        return {};
    QFile converted(dir.filePath(folder + u'/' + QFileInfo(file).completeBaseName() + suffix));
    return converted.open(QIODevice::ReadOnly) ? QString::fromUtf8(converted.readAll()) : QString();
}

/// What LibreOffice reads from `file`, converted to UTF-8 text.
inline QString readWithLibreOffice(const QString &file, const QTemporaryDir &dir)
{
    return convertWithLibreOffice(file, dir, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("out"),
                                  QStringLiteral(".txt"));
}

/// What LibreOffice reads from `file`, written out as HTML (its formatting kept).
inline QString readAsHtmlWithLibreOffice(const QString &file, const QTemporaryDir &dir)
{
    return convertWithLibreOffice(file, dir, QStringLiteral("html:HTML (StarWriter):UTF8"), QStringLiteral("html"),
                                  QStringLiteral(".html"));
}

/// The word count that LibreOffice gives each of `texts`, one UTF-8 plain-text document a
/// text, all converted in one run to flat OpenDocument files whose statistics
/// (meta:word-count) it writes; -1 where a document did not come out.
inline QList<int> wordCountsOfLibreOffice(const QStringList &texts, const QTemporaryDir &dir)
{
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                          QStringLiteral("--headless"),
                          QStringLiteral("--infilter=Text (encoded):UTF8"),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("fodt"),
                          QStringLiteral("--outdir"),
                          dir.filePath(QStringLiteral("out"))};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString name = dir.filePath(QStringLiteral("text%1.txt").arg(i));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(texts[i].toUtf8() + '\n');
        arguments += name;
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStandardPaths::findExecutable(QStringLiteral("soffice")), arguments);
    process.waitForFinished(300000);
    QList<int> counts;
    static const QRegularExpression wordCount(QStringLiteral("meta:word-count=\"(\\d+)\""));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QFile document(dir.filePath(QStringLiteral("out/text%1.fodt").arg(i)));
        const QRegularExpressionMatch match = document.open(QIODevice::ReadOnly)
                                                  ? wordCount.match(QString::fromUtf8(document.readAll()))
                                                  : QRegularExpressionMatch();
        counts += match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    return counts;
}
