// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "check/journalprofile.h"
#include "check/lengthcount.h"
#include "check/targets.h"
#include "platform/core/abstractline.h"

#include <QList>
#include <QString>

/// The length of one language's paragraph against its target.
struct LanguageLength
{
    int language = 0;
    int count = 0;     ///< in the target's unit, the headings left out when the profile says so
    TextCounts counts; ///< all the counts, the key-words line left out
    LengthTarget target;

    bool withinTarget() const { return target.reached(count); }
};

struct CheckReport
{
    QList<CheckFinding> findings;  ///< language by language, in the order of the abstract
    QList<LanguageLength> lengths; ///< one per language, in the order of the abstract
};

/// Checks the abstract's text: each language's length (its key-words line left out) against
/// the profile's target, the length under each heading the profile limits, the headings it
/// requires, the number of key words, typography and the grammar that patterns cannot get
/// right alone. Spacing that the joining of sentences leaves comes as one finding per
/// language.
CheckReport checkAbstract(const QList<AbstractLine> &lines, const JournalProfile &profile);

/// Checks the abstract against `targets`, the key words 3 to 8.
inline CheckReport checkAbstract(const QList<AbstractLine> &lines, const Targets &targets)
{
    return checkAbstract(lines, setProfile(targets));
}

/// The key words of a key-words line, after its label, split at the language's separator:
/// ； ; 、 ， in Chinese and Japanese, ; in the word languages, or , where the list has no
/// semicolon. A comma between digits ("2,4-D") and separators inside brackets never split.
QStringList keywordsOf(const AbstractLine &line);

/// `findings` ordered language by language as the lengths of `report` are, each language's
/// own order kept; languages without a length go last.
void orderByLanguage(QList<CheckFinding> &findings, const QList<LanguageLength> &lengths);

/// The name of a language as the status bar shows it ("中文", "English", "Français").
QString languageName(int language);
