// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfcolortable.h"

#include <algorithm>

namespace {

// A component of the colour being read; the others start at 0.
void setComponent(QColor &color, int value, void (QColor::*set)(int))
{
    if (!color.isValid())
        color = QColor(0, 0, 0);
    (color.*set)(std::clamp(value, 0, 255));
}

} // namespace

void RtfColorTable::setRed(int value)
{
    setComponent(m_next, value, &QColor::setRed);
}

void RtfColorTable::setGreen(int value)
{
    setComponent(m_next, value, &QColor::setGreen);
}

void RtfColorTable::setBlue(int value)
{
    setComponent(m_next, value, &QColor::setBlue);
}

void RtfColorTable::addText(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (c == ';') {
            m_colors.push_back(m_next);
            m_next = QColor();
        }
    }
}

QColor RtfColorTable::color(int index) const
{
    return index >= 0 && size_t(index) < m_colors.size() ? m_colors[size_t(index)] : QColor();
}
