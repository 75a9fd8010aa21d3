// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/pagemargins.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include <algorithm>

void applyPageMargins(QPagedPaintDevice &device)
{
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const auto side = [](qreal minimum) { return std::max(minimum, MinimumPageMarginMm); };
    device.setPageMargins(QMarginsF(side(least.left()), side(least.top()), side(least.right()), side(least.bottom())),
                          QPageLayout::Millimeter);
}
