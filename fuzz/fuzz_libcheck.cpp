// SPDX-License-Identifier: GPL-3.0-or-later
// abstractix-lib check reads whatever the template authors write. The first byte picks the
// language, whether the bytes are a source or a stored library, and whether they are split
// into a set of two languages. A source that encodes cleanly must also decode back.
#include "librarycheck.h"
#include "librarytext.h"

#include "data/languagetable.h"

#include <cstddef>
#include <cstdint>

namespace {

QString fileName(int row, bool stored)
{
    return QString::fromLatin1(LanguageTable[row].fileStem)
           + (stored ? QStringLiteral(".lib") : QStringLiteral(".txt"));
}

void requireRoundTrip(int row, const std::string &source)
{
    Findings findings;
    const LibraryText text = readSourceText(fileName(row, false), row, source, findings);
    if (hasErrors(findings))
        return;
    const LibraryText back = readStoredText(fileName(row, true), row, storedBytes(text), findings);
    if (hasErrors(findings) || back.lines != text.lines || back.lastLineEnded != text.lastLineEnded)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int row = data[0] % LanguageCount;
    const bool stored = data[0] & 0x08;
    const bool pair = data[0] & 0x10;
    const std::string bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    std::vector<LibraryFile> files;
    if (pair) {
        const size_t half = bytes.size() / 2;
        files.push_back({fileName(row, stored), stored, bytes.substr(0, half)});
        files.push_back({fileName((row + 1) % LanguageCount, stored), stored, bytes.substr(half)});
    } else {
        files.push_back({fileName(row, stored), stored, bytes});
    }
    for (const Finding &finding : checkTemplateSet(files))
        if (finding.line < 1 || finding.message.isEmpty())
            __builtin_trap();
    if (!stored)
        requireRoundTrip(row, bytes);
    return 0;
}
