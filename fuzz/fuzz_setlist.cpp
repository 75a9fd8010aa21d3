// SPDX-License-Identifier: GPL-3.0-or-later
// list.lst is read from the start directory: any bytes must give at most 256 sets whose
// lines hold no line end and nothing from behind an end-of-file byte.
#include "data/setlist.h"
#include "data/state.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<TemplateSet> sets = readSetList({reinterpret_cast<const char *>(data), size});
    if (sets.size() > size_t(MaxTemplateSets))
        __builtin_trap();
    for (const TemplateSet &set : sets)
        if (set.folder.find_first_of("\r\x1A") != std::string::npos
            || set.displayName.find_first_of("\r\x1A") != std::string::npos)
            __builtin_trap();
    return 0;
}
