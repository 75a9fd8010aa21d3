// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"
#include "libraryoutline.h"

/// Reports, for every pattern of a library, what the wizard cannot lay out or keep or
/// reads otherwise than written: a list left open, a list inside a list, a blank inside a
/// list, a ')' without its list, a list of more than 8 alternatives, more blanks or lists
/// than an answer holds, on the key-words question (the last) anything but exactly one
/// blank and no list, and in Chinese and Japanese a space next to their text, which stays
/// in the sentence. Warns about blanks that are written so that they read as label text.
void checkPatterns(const LibraryOutline &library, Findings &findings);
