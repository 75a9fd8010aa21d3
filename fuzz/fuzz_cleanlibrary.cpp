// SPDX-License-Identifier: GPL-3.0-or-later
// What abstractix-lib check calls clean, the program loads as the tool read it: the same
// questions, samples and patterns, each the text that its line holds after the keyword
// (and the skipped number). The first byte picks the language and whether the bytes are
// a UTF-8 source or a stored library.
#include "librarycheck.h"
#include "librarytext.h"

#include "data/languagetable.h"
#include "data/library.h"
#include "data/pattern.h"

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The first word of the header, by the same letter.
std::string firstWord(std::string_view line)
{
    while (line.starts_with(' '))
        line.remove_prefix(1);
    return std::string(line.substr(0, line.find(' ')));
}

// The rest of a keyword line after `words` words, read here by the letter of the file
// format rather than through the tokenizer that both the tool and the program share.
std::string restAfter(std::string_view line, int words)
{
    for (int i = 0; i < words; ++i) {
        while (line.starts_with(' '))
            line.remove_prefix(1);
        const size_t end = line.find(' ');
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    return std::string(line);
}

void requireSameQuestion(const LibraryText &text, int charset, const QuestionOutline &outline, const aQuestion &q)
{
    require(q.text == restAfter(text.lines[size_t(outline.line - 1)], 2));
    require(q.sampleCount == int(outline.sampleLines.size()));
    for (int i = 1; i <= q.sampleCount; ++i)
        require(q.samples[i] == restAfter(text.lines[size_t(outline.sampleLines[size_t(i - 1)] - 1)], 1));
    require(q.choiceCount == int(outline.patterns.size()));
    for (int i = 1; i <= q.choiceCount; ++i) {
        const PatternOutline &pattern = outline.patterns[size_t(i - 1)];
        require(q.choices[i] == restAfter(text.lines[size_t(pattern.line - 1)], 2));
        require(q.choices[i] == pattern.text);
        require(readPattern(charset, q.choices[i]) == pattern.elements);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int row = data[0] % LanguageCount;
    const bool stored = data[0] & 0x08;
    const std::string bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    const QString name
        = QString::fromLatin1(LanguageTable[row].fileStem) + (stored ? QStringLiteral(".lib") : QStringLiteral(".txt"));

    Findings findings;
    const LibraryText text
        = stored ? readStoredText(name, row, bytes, findings) : readSourceText(name, row, bytes, findings);
    const LibraryOutline outline = checkLibrary(text, findings);
    if (hasErrors(findings))
        return 0;

    const aTemplate t = loadLibrary(stored ? bytes : storedBytes(text));
    require(t.name == firstWord(text.lines.front()));
    require(t.count == int(outline.questions.size()));
    for (int n = 1; n <= t.count; ++n)
        requireSameQuestion(text, outline.charset, outline.questions[size_t(n - 1)], t.questions[n]);
    return 0;
}
