// SPDX-License-Identifier: GPL-3.0-or-later
#include "setlistsource.h"

#include "sourcetext.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "data/textlines.h"

#include <algorithm>

namespace {

bool isPlainAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

std::string setListFromSource(const QString &file, std::string_view utf8, Findings &findings)
{
    const SourceLines source = splitSourceLines(utf8);
    TextLineWriter writer;
    for (size_t i = 0; i < source.lines.size(); i += 2) {
        const int line = int(i) + 1;
        const std::string_view folder = source.lines[i];
        if (folder.empty())
            findings.push_back({file, line, QStringLiteral("empty folder name")});
        else if (!isPlainAscii(folder))
            findings.push_back({file, line, QStringLiteral("a folder name must be plain ASCII")});
        if (i / 2 == MaxTemplateSets)
            findings.push_back({file, line,
                                QStringLiteral("more than %1 template sets: the program reads "
                                               "only the first %1")
                                    .arg(MaxTemplateSets)});
        writer.writeLine(folder);
        if (i + 1 == source.lines.size()) {
            findings.push_back({file, line, QStringLiteral("the folder name has no display name on the next line")});
            break;
        }
        const EncodedLine display = encodeSourceLine(GB2312_CHARSET, source.lines[i + 1]);
        if (!display.ok())
            findings.push_back({file, line + 1, display.problem});
        writer.writeLine(display.bytes);
    }
    return writer.bytes();
}
