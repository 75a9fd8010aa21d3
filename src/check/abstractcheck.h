// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "check/targets.h"
#include "platform/core/abstractline.h"

#include <QList>
#include <QString>

/// The length of one language's paragraph against its target.
struct LanguageLength
{
    int language = 0;
    int count = 0;
    LengthTarget target;

    bool withinTarget() const { return count <= target.maximum && count >= target.minimum; }
};

struct CheckReport
{
    QList<CheckFinding> findings;  ///< language by language, in the order of the abstract
    QList<LanguageLength> lengths; ///< one per language, in the order of the abstract
};

/// Checks the abstract's text: each language's length (its key-words line left out) against
/// `targets`, the number of key words, typography and the grammar that patterns cannot get
/// right alone. Spacing that the joining of sentences leaves comes as one finding per
/// language.
CheckReport checkAbstract(const QList<AbstractLine> &lines, const Targets &targets);

/// The key words of a key-words line, after its label, split at ; ； , ， and 、.
QStringList keywordsOf(const AbstractLine &line);

/// `findings` ordered language by language as the lengths of `report` are, each language's
/// own order kept; languages without a length go last.
void orderByLanguage(QList<CheckFinding> &findings, const QList<LanguageLength> &lengths);

/// The name of a language as the status bar shows it ("中文", "English", "Français").
QString languageName(int language);
