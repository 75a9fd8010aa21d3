// SPDX-License-Identifier: GPL-3.0-or-later
// Question libraries come from the template folders on disk: any bytes must load within the
// limits of the template, and every text read must be plain (descrambled) bytes.
#include "data/library.h"

#include <cstddef>
#include <cstdint>

namespace {

void requirePlain(const std::string &text)
{
    for (char c : text)
        if (static_cast<uint8_t>(c) < 32)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const aTemplate t = loadLibrary({reinterpret_cast<const char *>(data), size});
    if (t.count < 0 || t.count > MaxQuestions || t.name.find(' ') != std::string::npos)
        __builtin_trap();
    requirePlain(t.name);
    for (int n = 1; n <= t.count; ++n) {
        const aQuestion &q = t.questions[n];
        if (q.sampleCount < 0 || q.sampleCount > MaxSamples || q.choiceCount < 0 || q.choiceCount > MaxChoices)
            __builtin_trap();
        requirePlain(q.text);
        for (int i = 1; i <= q.sampleCount; ++i)
            requirePlain(q.samples[i]);
        for (int i = 1; i <= q.choiceCount; ++i)
            requirePlain(q.choices[i]);
    }
    return 0;
}
