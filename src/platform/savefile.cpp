// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savefile.h"

#include <QSaveFile>

std::optional<QString> saveFileContents(const QString &fileName, QByteArrayView bytes)
{
    QSaveFile file(fileName);
    // commit() does not notice a flush that fails on closing (a full disk), so the data
    // is flushed first; an uncommitted file is discarded and the target stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()
        || !file.commit())
        return file.errorString();
    return std::nullopt;
}
