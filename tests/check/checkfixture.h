// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractcheck.h"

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

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}
