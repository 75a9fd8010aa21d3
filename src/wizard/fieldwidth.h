// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QString;

/// The width that shows `text` whole in `blank`: its advance in the blank's font, the
/// frame, the margins and the cursor.
int blankWidthFor(const QLineEdit *blank, const QString &text);
