// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/fieldwidth.h"

#include <QLineEdit>

namespace {
/// An edit box's size hint is room for this many 'x' and its frame and margins.
constexpr int HintCharacters = 17;
constexpr int CursorWidth = 2;
} // namespace

int blankWidthFor(const QLineEdit *blank, const QString &text)
{
    const QFontMetrics metrics = blank->fontMetrics();
    const int chrome = blank->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * HintCharacters;
    return metrics.horizontalAdvance(text) + chrome + CursorWidth;
}
