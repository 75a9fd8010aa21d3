// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "platform/core/abstractline.h"

#include <QList>

/// Abbreviations that each language's paragraphs define in brackets ("… index (NDVI) …",
/// "植被指数（NDVI）") and use before the definition, or never use again: an abstract
/// defines an abbreviation only to use it. The key-words line is left out.
QList<CheckFinding> checkAbbreviations(const QList<AbstractLine> &lines);

/// Citation and reference marks in the abstract's paragraphs ("[12]", "[1–3]", "(Smith et
/// al., 2019)"), which an abstract, read on its own, cannot resolve.
QList<CheckFinding> checkCitations(const QList<AbstractLine> &lines);
