// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

/// Marks `widget` in red, with a tool tip naming the characters, when `text` holds
/// characters that the code page of `charset` cannot hold, and takes the mark away
/// again once it holds none. Returns whether the widget is marked. The widget's
/// "unencodable" property holds those characters.
bool markUnencodable(QWidget *widget, int charset, const QString &text);
