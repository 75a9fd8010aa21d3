// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finding.h"
#include "libraryoutline.h"

#include <vector>

/// Compares the libraries of one template set, which the wizard reads side by side: the
/// same number of questions, and at each question the same number of samples and patterns
/// with the same blanks and lists in the same order (errors, reported against the first
/// library). Warns about two-language pages whose patterns together hold more blanks or
/// lists than an answer keeps; any two languages of the set may share a page, a language
/// also with itself.
void checkSet(const std::vector<LibraryOutline> &set, Findings &findings);
