// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColor>

#include <vector>

/// The colour table of an RTF document (`\colortbl`), read entry by entry.
class RtfColorTable
{
public:
    /// `\redN`, `\greenN`, `\blueN` of the entry being read.
    void setRed(int value);
    void setGreen(int value);
    void setBlue(int value);
    /// Text of the table: each ';' ends an entry, which without components is "auto".
    void addText(QByteArrayView bytes);

    /// Colour `index` (`\cfN`); invalid for "auto" and for indexes that the table lacks.
    QColor color(int index) const;

private:
    std::vector<QColor> m_colors;
    QColor m_next;
};
