// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

/// Makes every line of `document` at least as tall as the glyphs drawn in it, with room
/// for glyphs that reach above their line. A face that reports a line height smaller than
/// its glyphs (the Ming face that stands in for 宋体) otherwise draws one line over the next.
/// Each different character of a format is measured once and the document is not laid
/// out, so the cost grows with the document's length alone.
void keepLinesApart(QTextDocument &document);
