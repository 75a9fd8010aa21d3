// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Maps the faces that the windows name ("宋体", "MS Sans Serif", "Arial", "Times New
/// Roman") to installed faces with the same metrics where there are such.
void installFontSubstitutions();
