// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/tidy.h"

#include <algorithm>

QList<TextChange> tidyChanges(const QList<CheckFinding> &findings)
{
    QList<TextChange> changes;
    for (const CheckFinding &finding : findings)
        changes += finding.fixes;
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TextChange &a, const TextChange &b) { return a.position < b.position; });
    QList<TextChange> kept;
    int end = -1;
    for (const TextChange &change : changes) {
        // Two changes at one place, or one inside another: the first one wins.
        if (change.position < end
            || (change.position == end && change.length == 0 && !kept.isEmpty()
                && kept.back().position == change.position))
            continue;
        kept += change;
        end = change.position + change.length;
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

QString applyChanges(QString text, const QList<TextChange> &changes)
{
    for (const TextChange &change : changes)
        if (change.position >= 0 && change.position + change.length <= text.size())
            text.replace(change.position, change.length, change.replacement);
    return text;
}
