// SPDX-License-Identifier: GPL-3.0-or-later
// Sentence patterns come from question libraries: any pattern must read into elements, in
// every kind of language. The first byte picks the character set.
#include "data/languagetable.h"
#include "data/pattern.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static constexpr int Charsets[] = {ANSI_CHARSET, GB2312_CHARSET, RUSSIAN_CHARSET};
    const int charset = Charsets[data[0] % 3];
    const std::string pattern(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::vector<PatternElement> elements = readPattern(charset, pattern);
    size_t textBytes = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        const PatternElement &e = elements[i];
        // Only a list that runs into the end of the pattern stays open, and a list always has
        // at least the alternative that was being read.
        if ((!e.closed && i + 1 != elements.size()) || (e.kind == PatternElement::Kind::List && e.alternatives.empty()))
            __builtin_trap();
        textBytes += e.text.size();
        for (const std::string &alternative : e.alternatives)
            textBytes += alternative.size();
    }
    if (textBytes > pattern.size())
        __builtin_trap();
    return 0;
}
