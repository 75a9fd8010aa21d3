// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

/// The font that draws `language`'s own text (a row of the language table) at
/// `pointSize`: the language's face, named by the installed faces that stand in for it,
/// so that no fallback search runs when it is first drawn.
QFont languageFont(int language, int pointSize);

/// The language of a pattern in the code page of `charset`: `language` when it is a row
/// of that code page, else the first row of the table that has it.
int languageOfCharset(int charset, int language);
