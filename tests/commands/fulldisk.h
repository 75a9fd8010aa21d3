// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/mount.h>

/// A tiny file system (tmpfs, mounted only where the process may mount, as root) that holds
/// `oldFile` and is then filled up but for `freeBytes` (a multiple of 4096): writing more
/// there fails with "No space left on device", also after a part of a write went through.
class FullDisk
{
public:
    explicit FullDisk(const QString &oldFile, const QByteArray &oldContent, qint64 freeBytes = 0)
    {
        m_mounted = m_dir.isValid()
                    && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                               "size=64k")
                           == 0;
        if (!m_mounted)
            return;
        write(oldFile, oldContent);
        // Fill the rest, block by block, until the disk refuses.
        QFile filler(path(QStringLiteral("filler")));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            while (filler.write(QByteArray(1024, 'f')) == 1024) { }
        filler.resize(std::max<qint64>(0, filler.size() / 4096 * 4096 - freeBytes));
    }

    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    /// False where no file system could be mounted; tests then skip.
    bool mounted() const { return m_mounted; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
};
