// SPDX-License-Identifier: GPL-3.0-or-later
// A profiles file is read from the start directory and the user's data folder: any bytes
// must give profiles with names, sound targets and key-word ranges, and errors that name
// real lines.
#include "check/journalprofile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool sound(const LengthTarget &target)
{
    return target.maximum >= 0 && target.minimum >= 0 && target.minimum <= std::max(target.maximum, 0)
           && (target.maximum > 0 || target.minimum == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ProfilesReading reading = readProfiles(bytes);
    for (const JournalProfile &profile : reading.profiles) {
        if (profile.name.isEmpty())
            __builtin_trap();
        for (const LanguageRules &rules : profile.languages) {
            if (!sound(rules.length) || rules.keywords.minimum > rules.keywords.maximum)
                __builtin_trap();
            for (const HeadingTarget &heading : rules.headings)
                if (heading.heading.isEmpty() || heading.target.maximum <= 0 || !sound(heading.target))
                    __builtin_trap();
        }
    }
    const qsizetype lines = bytes.count('\n') + 1;
    for (const ProfileError &error : reading.errors)
        if (error.line < 1 || error.line > lines || error.message.isEmpty())
            __builtin_trap();
    return 0;
}
