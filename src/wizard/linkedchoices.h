// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AnswerForm;

/// Linked choices: in two-language mode the patterns of a page are parallel, so a user's
/// pick of alternative k in a choice list of one language picks alternative k in the list
/// at the same position of the other language's pattern, when the two lists hold as many
/// alternatives; lists of different lengths are not parallel and are left alone. Picks
/// made by code (a page laid out from the answers) move nothing.
void linkChoices(AnswerForm &form);

/// Whether linked choices are on: the Edit menu's option, remembered between runs; on
/// unless the user has turned it off.
bool linkedChoicesEnabled();
void setLinkedChoicesEnabled(bool on);
