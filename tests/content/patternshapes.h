// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// A shape of a pattern that fixed words cannot get right whatever the user types.
struct PatternShape
{
    QString kind; ///< "head-noun", "singular-verb", "two-blanks", "mixed-list", "cet"
    QString message;
};

/// The known faulty shapes of one pattern (UTF-8 source text, after "Choice N") of
/// `language`, found through tables of known words.
QList<PatternShape> findPatternShapes(int language, const QString &pattern);
