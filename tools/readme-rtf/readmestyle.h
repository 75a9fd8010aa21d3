// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

/// Gives a document read from Markdown the looks of the readme: Chinese text in "宋体"
/// with the GB2312 character set, Latin text in "Arial" (code in "Courier New") with
/// the Western one, Cyrillic with the Russian one; sizes in points for body and
/// headings; list markers written out as text, since RTF keeps only the text.
void styleReadme(QTextDocument &document);
