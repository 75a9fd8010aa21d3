// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

class QColor;
class QWidget;

/// Paints `role` of `widget` (and its children) in `color`; a Window colour also turns
/// on the widget's background filling.
void setFormColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);
