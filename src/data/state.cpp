// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/state.h"

WorkingState state;

void initRecord(WorkingState &s)
{
    for (int n = 1; n <= MaxQuestions; ++n) {
        s.records[n] = aRecord{};
        s.priInsert[n].clear();
        s.secInsert[n].clear();
        s.skipped[n] = false;
    }
}
