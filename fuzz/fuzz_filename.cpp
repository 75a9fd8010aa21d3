// SPDX-License-Identifier: GPL-3.0-or-later
// File names from the command line: any bytes give a name that turns back into the same
// bytes, and a name that is valid UTF-8 reads as Qt reads it.
#include "platform/core/filename.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = fileNameFromBytes(bytes);
    if (fileNameBytes(name) != bytes)
        std::abort();
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString asQtReadsIt = utf8(bytes);
    if (!utf8.hasError() && name != asQtReadsIt)
        std::abort();
    return 0;
}
