// SPDX-License-Identifier: GPL-3.0-or-later
// What the check keeps from one change of the abstract to the next: the answers' findings
// of one rewrite, the targets of the chosen set.
#include "check/abstractchecker.h"
#include "check/checkfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList answerKinds(const CheckReport &report)
{
    QStringList kinds;
    for (const CheckFinding &finding : report.findings)
        if (finding.question > 0)
            kinds += QStringLiteral("%1 %2").arg(kindName(finding.kind)).arg(finding.question);
    return kinds;
}

TEST(AbstractChecker, AnswersFindingsBelongToTheRewriteThatUsedThem)
{
    WorkingState s;
    s.priLang = Language::English;
    s.priTemplate = library(3, "We ... .");
    s.qNo = 2; // question 1 skipped, question 2 answered
    s.priSentence[2] = "We b. ";
    s.records[2].blanks[1] = "b";
    const QList<AbstractLine> lines = oneLine(Language::English, "We b.");

    AbstractChecker checker;
    EXPECT_EQ(answerKinds(checker.check(lines, 0, s)), QStringList()) << "the wizard has not written the abstract";
    EXPECT_EQ(answerKinds(checker.check(lines, 1, s)), QStringList{QStringLiteral("skipped 1")});

    // Answering question 1 changes nothing until the wizard writes the abstract again.
    s.priSentence[1] = "We a. ";
    s.records[1].blanks[1] = "a";
    EXPECT_EQ(answerKinds(checker.check(lines, 1, s)), QStringList{QStringLiteral("skipped 1")});
    EXPECT_EQ(answerKinds(checker.check(lines, 2, s)), QStringList());
}

TEST(AbstractChecker, TargetsFollowTheChosenSet)
{
    QTemporaryDir start;
    for (const auto &[folder, target] : {std::pair("short", "english 5\n"), std::pair("long", "english 50 2\n")}) {
        ASSERT_TRUE(QDir(start.path()).mkpath(QString::fromLatin1(folder)));
        QFile file(start.filePath(QStringLiteral("%1/%2").arg(QLatin1String(folder), QLatin1String(TargetsFileName))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(target);
    }
    const auto setPath = [&](const char *folder) {
        return QFile::encodeName(start.filePath(QLatin1String(folder))).toStdString() + '/';
    };
    WorkingState s;
    s.priLang = Language::English;
    const QList<AbstractLine> lines = oneLine(Language::English, "Ten words are in this line of the short abstract.");

    AbstractChecker checker;
    const struct
    {
        const char *set;
        LengthTarget target;
    } picks[] = {{"short", {5, 0}}, {"long", {50, 2}}, {"short", {5, 0}}, {"none", paperTargets()[1]}};
    for (const auto &pick : picks) {
        SCOPED_TRACE(pick.set);
        s.templatePath = setPath(pick.set);
        const CheckReport &report = checker.check(lines, 0, s);
        ASSERT_EQ(report.lengths.size(), 1);
        EXPECT_EQ(report.lengths[0].target, pick.target);
    }
}

} // namespace
