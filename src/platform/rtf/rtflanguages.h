// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The language of RTF text: `\langN` (and `\langfeN` for Chinese and Japanese text) names it
/// with a Windows language code, which word processors read for spelling and hyphenation
/// and the RTF reader turns back into a row of the language table.
namespace RtfLanguages {

/// The code that the RTF writer gives the language of row `language`: 2052 Chinese, 1033
/// English, 1036 French, 1031 German, 1041 Japanese, 1049 Russian, 3082 Spanish; -1 for
/// no row.
int codeOf(int language);

/// The row of the language that `code` names, by its primary language, so that every
/// region counts (1028 Chinese in Taiwan, 2057 English in Britain); -1 for a language
/// that the table lacks and for 1024, "no language".
int languageOf(int code);

} // namespace RtfLanguages
