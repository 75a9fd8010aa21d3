// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;
class QTextEdit;

/// Adds "Copy as LaTeX" and "Copy as Markdown" to `menu` after `after`: they put the
/// abstract of `editor`, one section per language, on the clipboard as text.
void addCopyAsCommands(QMenu *menu, QAction *after, QTextEdit *editor);
