// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/wizardsize.h"

#include "platform/core/settingsstore.h"

#include <QRect>
#include <QVariant>

#include <algorithm>

namespace {
QString sizeKey()
{
    return QStringLiteral("wizard/size");
}
} // namespace

int defaultWizardWidth(const PanelNeeds &needs, int available)
{
    const int chrome = needs.home.width() - needs.homePanel.width();
    const int wanted = needs.widestLine + chrome;
    return std::max(needs.home.width(), std::min(wanted, available * 2 / 3));
}

QSize defaultWizardSize(const PanelNeeds &needs, const QRect &available, int frame)
{
    const int width = defaultWizardWidth(needs, available.width());
    // The panel takes half of every height beyond the form's own.
    const int lacking = std::max(0, needs.tallestText - needs.homePanel.height());
    const int height = std::min(needs.home.height() + 2 * lacking, available.height() - frame);
    return QSize(width, std::max(height, needs.home.height()));
}

std::optional<QSize> rememberedWizardSize()
{
    const QSize size = settingsStore().value(sizeKey()).toSize();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

void rememberWizardSize(QSize size)
{
    settingsStore().setValue(sizeKey(), size);
}
