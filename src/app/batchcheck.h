// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/batchjob.h"
#include "check/abstractcheck.h"

#include <QCommandLineOption>
#include <QStringList>

#include <array>
#include <optional>

class QCommandLineParser;
class QTextDocument;

/// --check, --tidy, --profile and --language, the options of a batch run that check and
/// tidy the abstract and write one language for a submission form.
const std::array<QCommandLineOption, 4> &checkOptions();

/// Reads --check, --tidy, --profile and --language into `job`.
void readCheckOptions(const QCommandLineParser &parser, BatchJob &job);

/// The check as --check prints it: each finding as "LANGUAGE: KIND: message", then one
/// line per language "LANGUAGE: length: N words (target …)", LANGUAGE being the
/// language's file stem.
QStringList checkReportLines(const CheckReport &report);

/// Once the abstract is written: tidies `abstract` when `job` asks, then prints the
/// check's lines on stdout when it asks for them, against the journal profile it names.
/// Gives the reason of a failure: a profile that is not installed.
std::optional<QString> checkAndTidy(const BatchJob &job, QTextDocument &abstract);

/// With --language: writes that language of `abstract` alone to the job's .txt output, as a
/// submission form takes it. Gives the reason of a failure.
std::optional<QString> saveOneLanguage(const BatchJob &job, const QTextDocument &abstract);
