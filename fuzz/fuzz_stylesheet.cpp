// SPDX-License-Identifier: GPL-3.0-or-later
// A style sheet is text that editors write: any bytes must read into a sheet with errors
// that name real lines, and the sheet read must then judge any text, as must each carried
// sheet, with hits that lie inside the text.
#include "check/stylerules.h"
#include "check/stylesheet.h"
#include "data/languagetable.h"

#include <cstddef>
#include <cstdint>

namespace {

void judge(const StyleSheet &sheet, const QString &text)
{
    for (const StyleScope scope : {StyleScope::Abstract, StyleScope::LibraryText, StyleScope::LibraryPrompt})
        for (const StyleHit &hit : findStyleHits(sheet, text, scope))
            if (hit.position < 0 || hit.length < 0 || hit.position + hit.length > text.size() || hit.rule.isEmpty())
                __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<SheetError> errors;
    const StyleSheet sheet = readStyleSheet(text, errors);
    const qsizetype lines = text.count(u'\n') + 1;
    for (const SheetError &error : errors)
        if (error.line < 1 || error.line > lines || error.message.isEmpty())
            __builtin_trap();
    judge(sheet, text);
    judge(styleSheetOf(int(size % LanguageCount)), text);
    return 0;
}
