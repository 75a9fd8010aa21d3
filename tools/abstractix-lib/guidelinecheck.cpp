// SPDX-License-Identifier: GPL-3.0-or-later
#include "guidelinecheck.h"

#include "check/guideline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Findings checkGuidelineFiles(const QString &path, int questions)
{
    if (!QFileInfo(path).isDir())
        return {};
    Findings findings;
    const QDir folder(path);
    for (const QString &name :
         folder.entryList({u'*' + QString::fromLatin1(GuidelineSuffix)}, QDir::Files, QDir::Name)) {
        const QString file = folder.filePath(name);
        QFile guideline(file);
        if (!guideline.open(QIODevice::ReadOnly)) {
            findings.push_back({file, 0, QStringLiteral("cannot read: %1").arg(guideline.errorString()), false});
            continue;
        }
        const GuidelineReading reading = readGuideline(guideline.readAll());
        for (const GuidelineError &error : reading.errors)
            findings.push_back({file, error.line, error.message, false});
        if (questions <= 0)
            continue;
        for (const GuidelineItem &item : reading.guideline.items)
            for (const ItemReporter &reporter : item.reporters)
                if (reporter.question >= questions)
                    findings.push_back({file, 0,
                                        QStringLiteral("item %1: question %2 is not one the set asks (1 to %3)")
                                            .arg(item.number)
                                            .arg(reporter.question)
                                            .arg(questions - 1),
                                        false});
    }
    return findings;
}

int questionsOfSet(const std::vector<LibraryFile> &set)
{
    if (set.empty() || set.front().stored)
        return 0;
    int questions = 0;
    for (QStringView line : QString::fromUtf8(set.front().bytes).split(u'\n'))
        if (line.startsWith(u"Question ") && line.size() > 9 && line[9].isDigit())
            ++questions;
    return questions;
}
