// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

/// Marks `widget` in red when `text` holds characters that the code page of `charset`
/// cannot hold: the abstract keeps them, but the 720 lines of a custom template cannot,
/// so the template stores them after line 720. The tool tip names each by its code point
/// and Unicode name. The mark goes away again once the text holds none. Returns whether the widget is marked. The
/// widget's "unencodable" property holds those characters.
bool markUnencodable(QWidget *widget, int charset, const QString &text);
