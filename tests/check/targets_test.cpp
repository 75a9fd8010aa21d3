// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/targets.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string describe(const QList<TargetsError> &errors)
{
    QStringList lines;
    for (const TargetsError &e : errors)
        lines += QStringLiteral("line %1: %2").arg(e.line).arg(e.message);
    return lines.join(u'\n').toStdString();
}

TEST(Targets, DefaultsFollowTheStandards)
{
    const Targets paper = paperTargets();
    const Targets thesis = thesisTargets();
    for (int row = 0; row < LanguageCount; ++row) {
        SCOPED_TRACE(row);
        const bool characters = isDoubleByte(LanguageTable[row].charset);
        // GB/T 7713.2-2022 asks for about 400 characters; ISO 214 for fewer than 250 words.
        EXPECT_EQ(paper[row], (LengthTarget{characters ? 400 : 249, 0, characters}));
        EXPECT_EQ(thesis[row], (LengthTarget{characters ? 1000 : 499, 0}));
    }
}

TEST(Targets, FileLinesSetTheirLanguagesOnly)
{
    const TargetsReading reading = readTargets("# paper\r\nchinese 300 200\r\n\r\n  english\t250  \nrussian 180\n");
    EXPECT_EQ(describe(reading.errors), "");
    EXPECT_EQ(reading.targets[0], (LengthTarget{300, 200}));
    EXPECT_EQ(reading.targets[1], (LengthTarget{250, 0}));
    EXPECT_EQ(reading.targets[5], (LengthTarget{180, 0}));
    EXPECT_EQ(reading.targets[2], paperTargets()[2]);
    EXPECT_EQ(reading.targets[4], paperTargets()[4]);
}

struct BadLine
{
    const char *line;
    const char *error;
};

const BadLine BadLines[] = {
    {"korean 300", "line 1: unknown language \"korean\""},
    {"english", "line 1: expected \"<language> [about] <maximum> [<minimum>] [<unit>]\""},
    {"english 3 2 1", "line 1: \"1\" is no unit: words, characters, characters-without-punctuation, "
                      "printed-characters or characters-without-spaces"},
    {"english about", "line 1: expected \"<language> [about] <maximum> [<minimum>] [<unit>]\""},
    {"english about about", "line 1: the maximum \"about\" is not a whole number from 1 to 100000"},
    {"english many", "line 1: the maximum \"many\" is not a whole number from 1 to 100000"},
    {"english 0", "line 1: the maximum \"0\" is not a whole number from 1 to 100000"},
    {"english -5", "line 1: the maximum \"-5\" is not a whole number from 1 to 100000"},
    {"english 99999999999", "line 1: the maximum \"99999999999\" is not a whole number from 1 to 100000"},
    {"english 250 x", "line 1: \"x\" is no unit: words, characters, characters-without-punctuation, "
                      "printed-characters or characters-without-spaces"},
    {"english 250 1x", "line 1: the minimum \"1x\" is not a whole number from 1 to 100000"},
    {"english 100 200", "line 1: the minimum 200 is above the maximum 100"},
    {"English 250", "line 1: unknown language \"English\""},
};

TEST(Targets, BadLinesAreReportedAndChangeNothing)
{
    for (const BadLine &c : BadLines) {
        const TargetsReading reading = readTargets(c.line);
        EXPECT_EQ(describe(reading.errors), c.error);
        EXPECT_EQ(reading.targets, paperTargets()) << c.line;
    }
}

TEST(Targets, ASecondLineForALanguageIsAnError)
{
    const TargetsReading reading = readTargets("english 250\nfrench 200\nenglish 100\n");
    EXPECT_EQ(describe(reading.errors), "line 3: \"english\" has a target already");
    EXPECT_EQ(reading.targets[1].maximum, 250);
}

TEST(Targets, ASetWithoutAFileTakesThePaperDefaults)
{
    QTemporaryDir dir;
    EXPECT_EQ(targetsOfSet(dir.path()), paperTargets());
    QFile file(dir.filePath(QString::fromLatin1(TargetsFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("japanese 800 600\n");
    file.close();
    EXPECT_EQ(targetsOfSet(dir.path())[4], (LengthTarget{800, 600}));
}

TEST(Targets, DescribedInWords)
{
    EXPECT_EQ(describeTarget({249, 0}).toStdString(), "at most 249");
    EXPECT_EQ(describeTarget({300, 200}), QString::fromUtf8("200\u2013300"));
    EXPECT_EQ(describeTarget({400, 0, true}).toStdString(), "about 400");
    EXPECT_EQ(describeTarget({400, 300, true}).toStdString(), "about 400, at least 300");
}

TEST(Targets, AboutReadsAndHoldsWithinTenPerCent)
{
    const TargetsReading reading = readTargets("chinese about 400\nenglish about 200 190\nfrench 200\n");
    EXPECT_EQ(describe(reading.errors), "");
    EXPECT_EQ(reading.targets[0], (LengthTarget{400, 0, true}));
    EXPECT_EQ(reading.targets[1], (LengthTarget{200, 190, true}));
    EXPECT_EQ(reading.targets[2], (LengthTarget{200, 0, false}));
    struct Reach
    {
        LengthTarget target;
        int count;
        bool reached;
    };
    const Reach reaches[] = {
        {{400, 0, true}, 359, false},  {{400, 0, true}, 360, true},     {{400, 0, true}, 440, true},
        {{400, 0, true}, 441, false},  {{200, 190, true}, 185, false},  {{200, 0, false}, 10, true},
        {{200, 0, false}, 201, false}, {{300, 200, false}, 199, false},
    };
    for (const Reach &r : reaches)
        EXPECT_EQ(r.target.reached(r.count), r.reached) << describeTarget(r.target).toStdString() << " " << r.count;
}

} // namespace
