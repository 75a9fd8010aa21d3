// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractcheck.h"
#include "data/state.h"

#include <string>

/// One line of `language` at position 0, from UTF-8.
inline QList<AbstractLine> oneLine(int language, const char *text)
{
    return {abstractLine(language, 0, QString::fromUtf8(text))};
}

/// Targets no fixture reaches, so that only the finding under test shows.
inline Targets roomyTargets()
{
    Targets targets;
    for (LengthTarget &t : targets)
        t = {100000, 0};
    return targets;
}

/// A library of `count` questions "Question number N", each with the one pattern `pattern`.
inline aTemplate library(int count, const std::string &pattern)
{
    aTemplate t;
    for (int q = 1; q <= count; ++q) {
        t.questions[q].text = "Question number " + std::to_string(q);
        t.questions[q].choices[1] = pattern;
        t.questions[q].choiceCount = 1;
    }
    t.count = int16_t(count);
    return t;
}

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}
