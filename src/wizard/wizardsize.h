// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>

class QRect;

/// What the default size of the wizard is made from: the form's own size and its question
/// panel's, and what the questions of the loaded libraries need of the panel.
struct PanelNeeds
{
    QSize home;          ///< the form's own size, the smallest the wizard takes
    QSize homePanel;     ///< the question panel's size at the form's own size
    int widestLine = 0;  ///< the panel's width that shows the widest line unwrapped
    int tallestText = 0; ///< the panel's height that shows the tallest question whole
};

/// The wizard's default size on a screen whose free area is `available`, with `frame`
/// the height that the title bar and border add: as wide as the widest line needs, at
/// most two thirds of the screen, and tall enough that the panel shows the tallest
/// question and its samples whole. The panel takes half of every height beyond the form's
/// own, the answer form the other half. Never smaller than the form's own size.
QSize defaultWizardSize(const PanelNeeds &needs, const QRect &available, int frame);

/// The width at which the panel is measured for `needs` on a screen `available` wide.
int defaultWizardWidth(const PanelNeeds &needs, int available);

/// The size that the user last gave the wizard, kept in the settings store; none when the
/// user has not resized it.
std::optional<QSize> rememberedWizardSize();
void rememberWizardSize(QSize size);
