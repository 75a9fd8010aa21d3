// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/savefile.h"

#include <QSaveFile>

std::optional<QString> saveFileContents(const QString &fileName, QByteArrayView bytes)
{
    QSaveFile file(fileName);
    // Unbuffered, and written piece by piece: Qt reports a write that stops partway (a
    // disk that fills up) only on the next write, with its real reason; a buffered
    // flush would call it "Unknown error". An uncommitted file is discarded and the
    // target stays as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 piece = file.write(bytes.data() + written, bytes.size() - written);
        if (piece <= 0)
            return file.errorString();
        written += qsizetype(piece);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
