// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

/// A heading of a structured abstract in a line's text: "Results:", "目的：".
struct HeadingSpan
{
    int start = 0;      ///< in the text
    int length = 0;     ///< the heading and its colon, without the space after it
    int nameLength = 0; ///< the heading without its colon and the space before it

    bool operator==(const HeadingSpan &) const = default;
};

/// The headings in `text`, in order: a short name that opens the text or a sentence and ends
/// in a colon (":" or "："), a capital letter first in the word languages: at most four
/// words, or eight Chinese or Japanese characters. Both layouts are found, a heading on its
/// own paragraph and one run in after the sentence before it.
QList<HeadingSpan> findHeadings(QStringView text);
