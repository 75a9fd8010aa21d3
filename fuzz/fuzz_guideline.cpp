// SPDX-License-Identifier: GPL-3.0-or-later
// A set's guideline file is read from the start directory: any bytes must give items and
// triggers inside the set's bounds, and errors that name real lines.
#include "check/guideline.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const GuidelineReading reading = readGuideline(bytes);
    for (const GuidelineItem &item : reading.guideline.items)
        for (const ItemReporter &reporter : item.reporters) {
            if (reporter.question < 1 || reporter.question > MaxQuestions)
                __builtin_trap();
            for (int pattern : reporter.patterns)
                if (pattern < 1 || pattern > MaxChoices)
                    __builtin_trap();
        }
    for (const GuidelineTrigger &trigger : reading.guideline.triggers)
        if (trigger.question < 1 || trigger.question > MaxQuestions || trigger.list < 1 || trigger.list > MaxCombos)
            __builtin_trap();
    const qsizetype lines = bytes.count('\n') + 1;
    for (const GuidelineError &error : reading.errors)
        if (error.line < 0 || error.line > lines || error.message.isEmpty())
            __builtin_trap();
    // The answers of a fresh abstract: nothing reported, no crash.
    WorkingState s;
    s.priLang = 1;
    if (unreportedItems(reading.guideline, s).size() != reading.guideline.items.size())
        __builtin_trap();
    return 0;
}
