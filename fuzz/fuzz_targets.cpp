// SPDX-License-Identifier: GPL-3.0-or-later
// A set's targets file is read from the start directory: any bytes must give targets
// whose minimum never exceeds their maximum, and errors that name real lines.
#include "check/targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TargetsReading reading = readTargets(bytes);
    for (const LengthTarget &target : reading.targets)
        if (target.maximum <= 0 || target.minimum < 0 || target.minimum > target.maximum)
            __builtin_trap();
    const qsizetype lines = bytes.count('\n') + 1;
    for (const TargetsError &error : reading.errors)
        if (error.line < 1 || error.line > lines || error.message.isEmpty())
            __builtin_trap();
    return 0;
}
