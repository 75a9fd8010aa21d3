// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

/// Writes `bytes` as the whole content of `fileName` (a name as fileNameFromBytes() keeps
/// it). They go to a temporary file beside it first, which replaces the target only once
/// it is complete, so a failure leaves an existing file as it was. A symbolic link to a
/// regular file has its target written and stays a link; a name that stands for anything
/// else (a folder, a FIFO, a device, a socket, or a link to one) is refused untouched.
/// The result is the reason of a failure, or nothing.
std::optional<QString> saveFileContents(const QString &fileName, QByteArrayView bytes);
