// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batchcheck.h"

#include "app/abstractlines.h"
#include "platform/core/languagenames.h"

#include <QCommandLineParser>

#include <cstdio>

const std::array<QCommandLineOption, 2> &checkOptions()
{
    static const std::array<QCommandLineOption, 2> options{
        QCommandLineOption(QStringLiteral("check"),
                           QStringLiteral("Batch: print the check of the abstract on standard output, one finding a "
                                          "line, then each language's length; --output is not needed.")),
        QCommandLineOption(QStringLiteral("tidy"),
                           QStringLiteral("Batch: apply the fixes that are always right (French elision, Spanish "
                                          "al/del, spacing) before saving.")),
    };
    return options;
}

void readCheckOptions(const QCommandLineParser &parser, BatchJob &job)
{
    job.check = parser.isSet(checkOptions()[0]);
    job.tidy = parser.isSet(checkOptions()[1]);
}

QStringList checkReportLines(const CheckReport &report)
{
    QStringList lines;
    for (const CheckFinding &finding : report.findings)
        lines
            += QStringLiteral("%1: %2: %3").arg(fileStemOf(finding.language), kindName(finding.kind), finding.message);
    for (const LanguageLength &length : report.lengths) {
        const bool characters = LanguageTable[length.language].lengthUnit == LengthUnit::Characters;
        lines += QStringLiteral("%1: length: %2 %3 (target %4)")
                     .arg(fileStemOf(length.language))
                     .arg(length.count)
                     .arg(characters ? QStringLiteral("characters") : QStringLiteral("words"),
                          describeTarget(length.target));
    }
    return lines;
}

void checkAndTidy(const BatchJob &job, QTextDocument &abstract)
{
    AbstractChecker checker;
    if (job.tidy)
        tidyDocument(checker, abstract);
    if (!job.check)
        return;
    const CheckReport &report = checkDocument(checker, abstract);
    for (const QString &line : checker.targetsNotes() + checkReportLines(report))
        std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}
