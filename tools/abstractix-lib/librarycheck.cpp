// SPDX-License-Identifier: GPL-3.0-or-later
#include "librarycheck.h"

#include "patterncheck.h"
#include "setcheck.h"

LibraryOutline checkLibrary(const LibraryText &text, Findings &findings)
{
    LibraryOutline outline = outlineLibrary(text, findings);
    checkPatterns(outline, findings);
    return outline;
}

Findings checkTemplateSet(const std::vector<LibraryFile> &files)
{
    Findings findings;
    std::vector<LibraryOutline> set;
    for (const LibraryFile &file : files) {
        const int row = languageOfFile(file.name);
        if (row < 0) {
            findings.push_back({file.name, 1, QStringLiteral("the file name names no language")});
            continue;
        }
        const LibraryText text = file.stored ? readStoredText(file.name, row, file.bytes, findings)
                                             : readSourceText(file.name, row, file.bytes, findings);
        set.push_back(checkLibrary(text, findings));
    }
    checkSet(set, findings);
    sortFindings(findings);
    return findings;
}
