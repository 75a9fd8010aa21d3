// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "data/state.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

/// A pattern of a question that reports a guideline's item: any pattern when `patterns`
/// is empty.
struct ItemReporter
{
    int question = 0;
    QList<int> patterns; ///< 1-based, as the library numbers its choices
};

/// One item of a reporting guideline and the answers that report it.
struct GuidelineItem
{
    QString number; ///< "8", "1a"
    QString topic;  ///< "randomisation"
    QString text;   ///< what the item asks for
    QList<ItemReporter> reporters;
};

/// A pick of a list that makes a guideline apply: list `list` (1-based, in the primary
/// pattern) of pattern `pattern` of `question` set to alternative `alternative` (1-based).
struct GuidelineTrigger
{
    int question = 0;
    int pattern = 0;
    int list = 0;
    QList<int> alternatives;
};

/// A reporting guideline for abstracts, as a template set ships it in a .guideline file.
struct Guideline
{
    QString name; ///< "CONSORT for Abstracts"
    int year = 0;
    bool isDefault = false; ///< applies to every abstract of the set
    QList<GuidelineTrigger> triggers;
    QList<GuidelineItem> items;
};

/// A line of a guideline file that does not read.
struct GuidelineError
{
    int line = 0; ///< 1-based; 0 for the file as a whole
    QString message;
};

struct GuidelineReading
{
    Guideline guideline;
    QList<GuidelineError> errors;
};

/// The ending of a guideline file's name in a set's folder.
inline constexpr char GuidelineSuffix[] = ".guideline";

/// Reads a guideline file: UTF-8 lines, "#" comments and blank lines ignored;
///   guideline <name>
///   year <year>
///   default
///   when <question>:<pattern> list <list> = <alternative>[,<alternative>...]
///   item <number> | <topic> | <text> | <question>[:<pattern>[,<pattern>...]] ... or "-"
/// A line that does not read is reported and passed over.
GuidelineReading readGuideline(QByteArrayView bytes);

/// The guidelines of the set in `folder`, by file name; `errors` gets the lines that do
/// not read, worded as the library tool words them ("consort.guideline:3: ...").
QList<Guideline> readGuidelinesOfSet(const QString &folder, QStringList *errors = nullptr);

/// Whether `guideline` applies to the answers of `s`: it is the set's default, or a list
/// pick that it names was made.
bool guidelineApplies(const Guideline &guideline, const WorkingState &s);

/// The items of `guideline` that the answers of `s` do not report: an item is reported
/// when a question up to the last answered one uses one of its patterns with every blank
/// of that pattern filled.
QList<GuidelineItem> unreportedItems(const Guideline &guideline, const WorkingState &s);

/// A finding of the primary language for each item that the answers leave unreported:
/// "PRISMA 2020 for Abstracts, item 11, funding: primary source of funding: not reported".
QList<CheckFinding> guidelineFindings(const Guideline &guideline, const WorkingState &s);
