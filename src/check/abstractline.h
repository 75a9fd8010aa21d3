// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One line of the abstract as the editor holds it.
struct AbstractLine
{
    int language = -1; ///< row of the language table, -1 when unknown (the line is passed over)
    int position = 0;  ///< where the line starts in the editor
    QString text;
};
