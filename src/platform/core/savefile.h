// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

/// Writes `bytes` as the whole content of `fileName`. They go to a temporary file beside
/// it first, which replaces the target only once it is complete, so a failure leaves an
/// existing file as it was. The result is the reason of a failure, or nothing.
std::optional<QString> saveFileContents(const QString &fileName, QByteArrayView bytes);
