// SPDX-License-Identifier: GPL-3.0-or-later
// Reporting guidelines as a set ships them: the file's lines, when a guideline applies,
// and which items a fixture's answers leave unreported.
#include "check/abstractchecker.h"
#include "check/checkfixture.h"
#include "check/guideline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ErrorCase
{
    const char *line;
    const char *error; // "" when the line reads
};

const ErrorCase ErrorCases[] = {
    {"year 2020", ""},
    {"default", ""},
    {"when 3:2 list 1 = 1,2", ""},
    {"item 1a | design | the design | 3:2,3 4", ""},
    {"item 17 | funding | source of funding | -", ""},
    {"year twenty", "\"twenty\" is no year"},
    {"default now", "unknown rule \"default\""},
    {"when 3 list 1 = 1", "a trigger is \"when <question>:<pattern> list <list> = <alternatives>\""},
    {"when 3:2 list 11 = 1", "a trigger is \"when <question>:<pattern> list <list> = <alternatives>\""},
    {"item 1 | title | text", "an item is \"item <number> | <topic> | <text> | <question>[:<patterns>] ...\""},
    {"item one | title | text | 3", "item number \"one\" is not a number such as 8 or 1a"},
    {"item 1 |  | text | 3", "item 1 needs a topic and a text"},
    {"item 1 | title | text | 17", "\"17\" is no question (1 to 16) with its patterns (1 to 10)"},
    {"item 1 | title | text | 3:0", "\"3:0\" is no question (1 to 16) with its patterns (1 to 10)"},
    {"item 1 | title | text | ", "item 1 names no question that reports it (\"-\" for none)"},
    {"items 1", "unknown rule \"items\""},
};

TEST(Guideline, EachLineReadsOrIsReported)
{
    for (const ErrorCase &c : ErrorCases) {
        const QByteArray file = QByteArray("# a comment\n\nguideline Test\n") + c.line + '\n';
        const GuidelineReading reading = readGuideline(file);
        const std::string error
            = reading.errors.isEmpty() ? std::string() : reading.errors.front().message.toStdString();
        EXPECT_EQ(error, c.error) << c.line;
        if (!reading.errors.isEmpty()) {
            EXPECT_EQ(reading.errors.front().line, 4) << c.line;
        }
    }
    const GuidelineReading nameless = readGuideline("year 2020\n");
    ASSERT_EQ(nameless.errors.size(), 1);
    EXPECT_EQ(nameless.errors.front().line, 0);
}

TEST(Guideline, ShippedFilesRead)
{
    const QDir templates(qEnvironmentVariable("ABSTRACTIX_SOURCE_DIR") + QStringLiteral("/templates"));
    struct Shipped
    {
        const char *set;
        QStringList names;
        QList<qsizetype> items;
    };
    const Shipped shipped[] = {
        {"structured", {QStringLiteral("CONSORT for Abstracts"), QStringLiteral("STROBE")}, {15, 2}},
        {"review", {QStringLiteral("PRISMA 2020 for Abstracts")}, {12}},
    };
    for (const Shipped &s : shipped) {
        QStringList errors;
        const QList<Guideline> guidelines
            = readGuidelinesOfSet(templates.filePath(QString::fromLatin1(s.set)), &errors);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        ASSERT_EQ(guidelines.size(), s.names.size()) << s.set;
        for (qsizetype i = 0; i < guidelines.size(); ++i) {
            EXPECT_EQ(guidelines[i].name, s.names[i]);
            EXPECT_EQ(guidelines[i].items.size(), s.items[i]) << s.set;
        }
    }
}

// A set of five questions (the fifth the key words) of one pattern with a list and a blank.
struct Answers
{
    WorkingState s;

    Answers()
    {
        s.priLang = Language::English;
        s.priTemplate = library(5, "We ( did / planned ) ... .");
        s.priTemplate.questions[2].choices[2] = "A fixed sentence.";
        s.priTemplate.questions[2].choiceCount = 2;
        s.qNo = 5;
    }

    void answer(int q, int pattern, const char *blank, int pick = 0)
    {
        s.records[q].choice = pattern - 1;
        s.records[q].blanks[1] = blank;
        s.records[q].combos[1] = pick;
        s.priSentence[q] = "Answered.";
    }
};

const char GuidelineFile[] = "guideline Test Guideline\n"
                             "year 2024\n"
                             "when 1:1 list 1 = 2\n"
                             "item 1 | aim | the aim | 1\n"
                             "item 2 | design | the design | 2:2\n"
                             "item 3 | result | the result | 3 4:1\n"
                             "item 4 | funding | the funding | -\n";

std::string unreported(const Guideline &guideline, const WorkingState &s)
{
    QStringList numbers;
    for (const GuidelineItem &item : unreportedItems(guideline, s))
        numbers += item.number;
    return numbers.join(u' ').toStdString();
}

TEST(Guideline, AnItemIsReportedByItsPatternWithItsBlanksFilled)
{
    const Guideline guideline = readGuideline(GuidelineFile).guideline;
    Answers a;
    EXPECT_EQ(unreported(guideline, a.s), "1 2 3 4");
    a.answer(1, 1, "");
    EXPECT_EQ(unreported(guideline, a.s), "1 2 3 4") << "an empty blank reports nothing";
    a.answer(1, 1, "it");
    a.answer(2, 1, "it");
    a.answer(4, 1, "it");
    EXPECT_EQ(unreported(guideline, a.s), "2 4") << "question 2 by its other pattern only";
    a.answer(2, 2, "");
    EXPECT_EQ(unreported(guideline, a.s), "4") << "a pattern without blanks";
    a.s.qNo = 1;
    EXPECT_EQ(unreported(guideline, a.s), "2 3 4") << "questions not reached yet";
}

TEST(Guideline, AppliesByDefaultOrByAListPick)
{
    Guideline guideline = readGuideline(GuidelineFile).guideline;
    Answers a;
    a.answer(1, 1, "it", 0);
    EXPECT_FALSE(guidelineApplies(guideline, a.s));
    a.answer(1, 1, "it", 1);
    EXPECT_TRUE(guidelineApplies(guideline, a.s));
    guideline.triggers.clear();
    EXPECT_FALSE(guidelineApplies(guideline, a.s));
    guideline.isDefault = true;
    EXPECT_TRUE(guidelineApplies(guideline, a.s));
}

TEST(Guideline, TheCheckerListsUnreportedItemsOfTheGuidelinesThatApply)
{
    QTemporaryDir set;
    QFile file(QDir(set.path()).filePath(QStringLiteral("test.guideline")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GuidelineFile);
    file.close();
    Answers a;
    a.s.templatePath = QDir::toNativeSeparators(set.path() + u'/').toStdString();
    a.answer(1, 1, "it", 0);
    const QList<AbstractLine> lines = oneLine(Language::English, "    We did it.");
    const auto guidelineMessages = [](const CheckReport &report) {
        QStringList messages;
        for (const CheckFinding &f : report.findings)
            if (f.kind == FindingKind::Guideline)
                messages += f.message;
        return messages.join(u'\n').toStdString();
    };
    AbstractChecker checker;
    EXPECT_EQ(guidelineMessages(checker.check(lines, 1, a.s)), "") << "not chosen, not triggered";
    ASSERT_EQ(checker.guidelines().size(), 1);
    checker.pickGuideline(QStringLiteral("Test Guideline"));
    const std::string notReported = "Test Guideline, item 2, design: the design: not reported\n"
                                    "Test Guideline, item 3, result: the result: not reported\n"
                                    "Test Guideline, item 4, funding: the funding: not reported";
    EXPECT_EQ(guidelineMessages(checker.check(lines, 1, a.s)), notReported);
    checker.pickGuideline({});
    a.answer(1, 1, "it", 1); // the list pick that names the guideline
    EXPECT_EQ(guidelineMessages(checker.check(lines, 2, a.s)), notReported);
}

} // namespace
