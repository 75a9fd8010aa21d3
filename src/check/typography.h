// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "platform/core/abstractline.h"

/// Spacing and punctuation findings of one line. Spacing that the joining of sentences
/// leaves (two spaces after a sentence's end, a space after 。, spaces at the line's end)
/// goes into `joining` as bare changes; everything else becomes a finding. Departures from
/// the language's style sheet come as suggestions (kind Style, no fixes).
void findTypography(const AbstractLine &line, QList<CheckFinding> &findings, QList<TextChange> &joining);
