// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batchcheck.h"

#include "app/abstractlines.h"
#include "platform/core/languagenames.h"

#include <QCommandLineParser>

#include <cstdio>

const std::array<QCommandLineOption, 3> &checkOptions()
{
    static const std::array<QCommandLineOption, 3> options{
        QCommandLineOption(QStringLiteral("check"),
                           QStringLiteral("Batch: print the check of the abstract on standard output, one finding a "
                                          "line, then each language's length; --output is not needed.")),
        QCommandLineOption(QStringLiteral("tidy"),
                           QStringLiteral("Batch: apply the fixes that are always right (French elision, Spanish "
                                          "al/del, spacing) before saving.")),
        QCommandLineOption(QStringLiteral("profile"),
                           QStringLiteral("Batch: check against the journal profile NAME (as the check panel lists "
                                          "it) instead of the set's targets."),
                           QStringLiteral("NAME")),
    };
    return options;
}

void readCheckOptions(const QCommandLineParser &parser, BatchJob &job)
{
    job.check = parser.isSet(checkOptions()[0]);
    job.tidy = parser.isSet(checkOptions()[1]);
    job.profile = parser.value(checkOptions()[2]);
}

QStringList checkReportLines(const CheckReport &report)
{
    QStringList lines;
    for (const CheckFinding &finding : report.findings)
        lines
            += QStringLiteral("%1: %2: %3").arg(fileStemOf(finding.language), kindName(finding.kind), finding.message);
    for (const LanguageLength &length : report.lengths) {
        lines
            += QStringLiteral("%1: length: %2 %3 (target %4)")
                   .arg(fileStemOf(length.language))
                   .arg(length.count)
                   .arg(unitName(unitOf(length.target, length.language), length.count), describeTarget(length.target));
    }
    return lines;
}

std::optional<QString> checkAndTidy(const BatchJob &job, QTextDocument &abstract)
{
    AbstractChecker checker;
    if (!job.profile.isEmpty()) {
        const ProfilesOfFile installed = installedProfiles(QString::fromLocal8Bit(state.startDir));
        const JournalProfile *profile = findProfile(installed.profiles, job.profile);
        if (!profile) {
            QStringList names;
            for (const JournalProfile &p : installed.profiles)
                names += QStringLiteral("\"%1\"").arg(p.name);
            return QStringLiteral("no journal profile \"%1\"; the profiles are %2")
                .arg(job.profile, names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")));
        }
        checker.chooseProfile(*profile);
    }
    if (job.tidy)
        tidyDocument(checker, abstract);
    if (!job.check)
        return std::nullopt;
    const CheckReport &report = checkDocument(checker, abstract);
    for (const QString &line : checker.targetsNotes() + checkReportLines(report))
        std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
    return std::nullopt;
}
