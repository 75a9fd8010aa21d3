// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/stylesheet.h"

#include <QList>
#include <QString>

/// What a text is, which decides the rules of a sheet that apply to it.
enum class StyleScope {
    Abstract,      ///< the user's abstract: Unicode, so the code page's symbols do not apply
    LibraryText,   ///< a sample or a pattern of a question library
    LibraryPrompt, ///< a question of a question library
};

/// One place where a text departs from its language's sheet.
struct StyleHit
{
    qsizetype position = 0;
    qsizetype length = 0;
    QString rule;    ///< the sheet's keyword: "percent", "avoid", "minus" ...
    QString message; ///< English, what to write instead
};

/// The places where `text` departs from `sheet`, in text order: minus signs, spaces before
/// % and units, degrees Celsius, decimal and thousands separators, ratios, quotation marks
/// and apostrophes, avoided forms and register. In library scopes also the characters the
/// code page lacks and the spaces before French high punctuation (which the check's
/// spacing rules cover in the abstract).
QList<StyleHit> findStyleHits(const StyleSheet &sheet, QStringView text, StyleScope scope);
