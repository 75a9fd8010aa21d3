// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QString;

/// Lets a drop-down list show long items whole: its pop-up is as wide as its widest item,
/// up to the width of the screen, and each item, and the list itself, carries its whole
/// text as tool tip. It follows the items as they are added or replaced.
void showItemsWhole(QComboBox *list);

/// The width that the pop-up of `list` needs to show its widest item whole, at most the
/// width of the list's screen; never less than the list's own width.
int wholeItemsWidth(const QComboBox *list);

/// The width that shows `text` whole as the chosen item of `list`: its advance in the
/// list's font, the frame and the arrow.
int listWidthFor(const QComboBox *list, const QString &text);

/// Widens `list` to show its widest item whole, never narrower than its minimum width.
void widenToItems(QComboBox *list);
