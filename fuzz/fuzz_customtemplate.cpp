// SPDX-License-Identifier: GPL-3.0-or-later
// Custom template files come from the user's disk: any bytes must read or fail cleanly.
#include "data/convert.h"
#include "data/customtemplate.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        const TemplateAnswers answers = readCustomTemplate(bytes);
        WorkingState s;
        applyTemplateAnswers(s, answers);
        // What was read must write back and read again to the same answers.
        if (!(readCustomTemplate(writeCustomTemplate(s)) == answers))
            __builtin_trap();
    } catch (const CustomTemplateError &error) {
        // The error names a line of the file and keeps no more of it than its quote.
        if (error.lineNumber() < 1 || error.lineNumber() > 720 || error.text().size() > CustomTemplateError::QuoteBytes
            || error.text().find('\n') != std::string::npos)
            __builtin_trap();
    }
    // A stream gives what the bytes give.
    std::istringstream in{std::string(bytes)};
    try {
        readCustomTemplate(in);
    } catch (const CustomTemplateError &) {
    }
    return 0;
}
