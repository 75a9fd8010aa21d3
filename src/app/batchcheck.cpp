// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batchcheck.h"

#include "app/abstractlines.h"
#include "app/submissioncopy.h"
#include "data/state.h"
#include "platform/core/languagenames.h"
#include "platform/core/savefile.h"

#include <QCommandLineParser>

#include <cstdio>

const std::array<QCommandLineOption, 4> &checkOptions()
{
    static const std::array<QCommandLineOption, 4> options{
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
        QCommandLineOption(QStringLiteral("language"),
                           QStringLiteral("Batch: write only this language (%1) to the .txt output, as a "
                                          "submission form takes it: the abstract, then its key words.")
                               .arg(fileStemList()),
                           QStringLiteral("language")),
    };
    return options;
}

void readCheckOptions(const QCommandLineParser &parser, BatchJob &job)
{
    job.check = parser.isSet(checkOptions()[0]);
    job.tidy = parser.isSet(checkOptions()[1]);
    job.profile = parser.value(checkOptions()[2]);
    job.language = parser.value(checkOptions()[3]);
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

namespace {

/// The job's profile (none for the set's targets), or the reason it is not there.
std::optional<QString> findJobProfile(const BatchJob &job, std::optional<JournalProfile> &found)
{
    if (job.profile.isEmpty())
        return std::nullopt;
    const ProfilesOfFile installed = installedProfiles(QString::fromLocal8Bit(state.startDir));
    if (const JournalProfile *profile = findProfile(installed.profiles, job.profile)) {
        found = *profile;
        return std::nullopt;
    }
    QStringList names;
    for (const JournalProfile &p : installed.profiles)
        names += QStringLiteral("\"%1\"").arg(p.name);
    return QStringLiteral("no journal profile \"%1\"; the profiles are %2")
        .arg(job.profile, names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")));
}

} // namespace

std::optional<QString> checkAndTidy(const BatchJob &job, QTextDocument &abstract)
{
    AbstractChecker checker;
    std::optional<JournalProfile> profile;
    if (std::optional<QString> failure = findJobProfile(job, profile))
        return failure;
    if (profile)
        checker.chooseProfile(*profile);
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

std::optional<QString> saveOneLanguage(const BatchJob &job, const QTextDocument &abstract)
{
    const int language = languageByStem(job.language.toStdString());
    if (language < 0)
        return QStringLiteral("unknown language \"%1\" for --language (%2)").arg(job.language, fileStemList());
    if (!job.output.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return QStringLiteral("--language writes a .txt output only");
    std::optional<JournalProfile> profile;
    if (std::optional<QString> failure = findJobProfile(job, profile))
        return failure;
    const std::optional<QByteArray> text = submissionTextBytes(abstract, language, profile.value_or(JournalProfile{}));
    if (!text)
        return QStringLiteral("the abstract has no %1 text").arg(englishNameOf(language));
    return saveFileContents(job.output, *text);
}
