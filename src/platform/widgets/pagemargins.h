// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPagedPaintDevice;

/// The least margin of a printed or exported page, on every side, in millimetres.
inline constexpr double MinimumPageMarginMm = 15.0;

/// Gives `device` margins of at least MinimumPageMarginMm on each side, or the device's own
/// minimum margins where they are larger: a PDF printer reports none, and text then runs
/// to the paper's edge.
void applyPageMargins(QPagedPaintDevice &device);
