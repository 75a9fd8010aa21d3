// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence is joined from a library's pattern and what a user types: any pattern with
// any typed text must join in every language, and the typed text must come through
// whole. The first byte picks the language; the pattern's blanks take the pieces of the
// rest of the input after the first newline.
#include "data/languagetable.h"
#include "data/pattern.h"
#include "wizard/sentencejoiner.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int language = data[0] % LanguageCount;
    const std::string input(reinterpret_cast<const char *>(data + 1), size - 1);
    const size_t newline = input.find('\n');
    const std::string pattern = input.substr(0, newline);
    const std::string typed = newline == std::string::npos ? std::string() : input.substr(newline + 1);

    SentenceJoiner sentence(language);
    bool blank = false;
    for (const PatternElement &e : readPattern(LanguageTable[size_t(language)].charset, pattern)) {
        if (e.kind == PatternElement::Kind::Label) {
            sentence.add(SentenceJoiner::Piece::Fixed, e.text);
        } else if (e.kind == PatternElement::Kind::Blank) {
            sentence.add(SentenceJoiner::Piece::Typed, typed);
            blank = true;
        } else if (!e.alternatives.empty()) {
            sentence.add(SentenceJoiner::Piece::Item, e.alternatives.front());
        }
    }
    // Typed text comes through whole but for its edge spaces, and a Spanish "el" that
    // merges with the fixed word before it.
    const size_t first = typed.find_first_not_of(' ');
    if (!blank || first == std::string::npos)
        return 0;
    std::string kept = typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
    if (kept.starts_with("el"))
        kept.erase(0, 2);
    if (sentence.sentence().find(kept) == std::string::npos)
        __builtin_trap();
    return 0;
}
