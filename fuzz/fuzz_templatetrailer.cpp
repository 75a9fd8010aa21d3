// SPDX-License-Identifier: GPL-3.0-or-later
// What follows line 720 of a custom template comes from the user's disk: any bytes must
// read as a trailer, as none, or as one passed over with a reason, never half.
#include "data/templatetrailer.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TrailerReading reading = readTemplateTrailer(bytes);
    if (reading.problem && !(reading.trailer == TemplateTrailer{}))
        __builtin_trap();
    // What was read writes back and reads again to the same trailer.
    if (!reading.problem) {
        const TrailerReading again = readTemplateTrailer(writeTemplateTrailer(reading.trailer));
        if (again.problem || !(again.trailer == reading.trailer))
            __builtin_trap();
    }
    // A stream gives what the bytes give.
    std::istringstream in{std::string(bytes)};
    if (!(readTemplateTrailer(in).trailer == reading.trailer))
        __builtin_trap();
    return 0;
}
