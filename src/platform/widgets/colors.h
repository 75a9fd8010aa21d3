// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The system colours that the windows are drawn in, fixed so that they look the same on
// every desktop.
namespace Colors {
inline const QColor cl3DLight{0xE3, 0xE3, 0xE3};
inline const QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clBlack{0x00, 0x00, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clGray{0x80, 0x80, 0x80};
inline const QColor lightYellow{0xFF, 0xFF, 0xE6}; // the editors' colour value 15138815
} // namespace Colors
