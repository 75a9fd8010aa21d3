// SPDX-License-Identifier: GPL-3.0-or-later
// Custom template files come from the user's disk: any bytes must read or fail cleanly.
#include "data/convert.h"
#include "data/customtemplate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const TemplateAnswers answers = readCustomTemplate({reinterpret_cast<const char *>(data), size});
        WorkingState s;
        applyTemplateAnswers(s, answers);
        // What was read must write back and read again to the same answers.
        if (!(readCustomTemplate(writeCustomTemplate(s)) == answers))
            __builtin_trap();
    } catch (const ConversionError &) {
    }
    return 0;
}
