// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/headings.h"
#include "check/journalprofile.h"
#include "checkfixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string describe(const QList<ProfileError> &errors)
{
    QStringList lines;
    for (const ProfileError &e : errors)
        lines += QStringLiteral("line %1: %2").arg(e.line).arg(e.message);
    return lines.join(u'\n').toStdString();
}

TEST(Profiles, ReadWithEveryRule)
{
    const ProfilesReading reading = readProfiles("# journals\n"
                                                 "profile Journal of Tests\r\n"
                                                 "source https://example.org/authors, 2024\n"
                                                 "english 250 150 words\n"
                                                 "russian about 850 printed-characters\n"
                                                 "chinese about 400 characters-without-punctuation\n"
                                                 "heading english about 100 Results:\n"
                                                 "heading english 60 Main outcome measures\n"
                                                 "keywords chinese 3 5 \xEF\xBC\x9B\n"
                                                 "variant english en-GB\n"
                                                 "headings not-counted required run-in\n"
                                                 "\n"
                                                 "profile Second\n"
                                                 "source ISO 214, 1976\n"
                                                 "german 249\n");
    EXPECT_EQ(describe(reading.errors), "");
    ASSERT_EQ(reading.profiles.size(), 2);
    const JournalProfile &p = reading.profiles[0];
    EXPECT_EQ(p.name.toStdString(), "Journal of Tests");
    EXPECT_EQ(p.source.toStdString(), "https://example.org/authors, 2024");
    const LanguageRules &english = p.languages[Language::English];
    EXPECT_EQ(english.length, (LengthTarget{250, 150, false, CountUnit::Words}));
    EXPECT_EQ(p.languages[Language::Russian].length, (LengthTarget{850, 0, true, CountUnit::PrintedCharacters}));
    EXPECT_EQ(p.languages[Language::Chinese].length,
              (LengthTarget{400, 0, true, CountUnit::CharactersWithoutPunctuation}));
    EXPECT_EQ(english.headings, (QList<HeadingTarget>{{QStringLiteral("Results"), {100, 0, true}},
                                                      {QStringLiteral("Main outcome measures"), {60, 0}}}));
    EXPECT_EQ(p.languages[Language::Chinese].keywords, (KeywordsRule{3, 5, QString::fromUtf8("\uFF1B")}));
    EXPECT_EQ(english.variant.toStdString(), "en-GB");
    EXPECT_FALSE(p.headingsCounted);
    EXPECT_TRUE(p.headingsRequired);
    EXPECT_EQ(p.layout, HeadingLayout::RunIn);
    // A language a profile leaves out has no target of its own; the set's holds there.
    EXPECT_EQ(p.languages[Language::German].length.maximum, 0);
    EXPECT_EQ(reading.profiles[1].languages[Language::German].length, (LengthTarget{249, 0}));
    EXPECT_TRUE(reading.profiles[1].headingsCounted);
}

TEST(Profiles, BadLinesAreReportedAndChangeNothing)
{
    const struct
    {
        const char *line;
        const char *error;
    } cases[] = {
        {"english 250 300", "the minimum 300 is above the maximum 250"},
        {"english 250 lines", "\"lines\" is no unit: words, characters, characters-without-punctuation, "
                              "printed-characters or characters-without-spaces"},
        {"latin 250", "unknown language \"latin\""},
        {"english about", "expected \"<language> [about] <maximum> [<minimum>] [<unit>]\""},
        {"english 0", "the maximum \"0\" is not a whole number from 1 to 100000"},
        {"heading english 100", "the heading's name is missing after its figures"},
        {"keywords english 6 3", "the key words' \"6 3\" is no range of whole numbers, the smaller first"},
        {"keywords english 3 6 ab", "the separator \"ab\" is not one punctuation mark"},
        {"keywords english 3", "expected \"keywords <language> <minimum> <maximum> [<separator>]\""},
        {"variant english en-AU", "\"en-AU\" is no spelling of english (en-GB, en-US)"},
        {"variant japanese ja-JP", "\"ja-JP\" is no spelling of japanese ()"},
        {"headings sideways", "\"sideways\" is none of counted, not-counted, required, optional, paragraphs, run-in"},
        {"source", "expected \"source <address or standard, year>\""},
    };
    for (const auto &c : cases) {
        const QByteArray file = QByteArray("profile P\nsource S, 2024\n") + c.line + '\n';
        const ProfilesReading reading = readProfiles(file);
        EXPECT_EQ(describe(reading.errors), std::string("line 3: ") + c.error) << c.line;
        ASSERT_EQ(reading.profiles.size(), 1) << c.line;
        JournalProfile untouched;
        untouched.name = QStringLiteral("P");
        untouched.source = QStringLiteral("S, 2024");
        EXPECT_EQ(reading.profiles[0], untouched) << c.line;
    }
}

TEST(Profiles, FileShapeErrors)
{
    const struct
    {
        const char *file;
        const char *errors;
        int profiles;
    } cases[] = {
        {"english 250\nprofile A\nsource S\n", "line 1: expected \"profile <name>\" before the profile's rules", 1},
        {"profile A\nenglish 250\n", "line 1: the profile \"A\" has no \"source\" line", 1},
        {"profile A\nsource S\nprofile A\nsource T\n", "line 3: a profile \"A\" comes earlier in the file", 1},
        {"profile\nsource S\n", "line 1: expected \"profile <name>\"", 0},
        {"profile A\nsource S\nenglish 250\nenglish 200\n", "line 4: \"english\" has a target already", 1},
        {"profile A\nsource S\nheading english 9 Aim\nheading english 8 aim:\n",
         "line 4: the heading \"aim\" has a target already", 1},
    };
    for (const auto &c : cases) {
        const ProfilesReading reading = readProfiles(c.file);
        EXPECT_EQ(describe(reading.errors), c.errors) << c.file;
        EXPECT_EQ(reading.profiles.size(), c.profiles) << c.file;
    }
}

TEST(Profiles, TargetsFilesHoldNoProfiles)
{
    // One reader for both: a set's targets take a profile's rules, but no profile.
    const TargetsReading targets = readTargets("english 200 words\nprofile X\n");
    EXPECT_EQ(targets.targets[Language::English], (LengthTarget{200, 0, false, CountUnit::Words}));
    ASSERT_EQ(targets.errors.size(), 1);
    EXPECT_EQ(targets.errors[0].line, 2);

    const ProfilesReading set = readProfiles("keywords english 2 4 ;\n", ProfileFile::Targets);
    EXPECT_EQ(describe(set.errors), "");
    EXPECT_EQ(set.unnamed.keywordsOf(Language::English), (KeywordsRule{2, 4, QStringLiteral(";")}));
    EXPECT_EQ(set.unnamed.keywordsOf(Language::French), (KeywordsRule{3, 8, {}}));
}

TEST(Profiles, JournalOverTheSet)
{
    JournalProfile set = setProfile(paperTargets());
    set.languages[Language::French].keywords = {2, 4, {}};
    JournalProfile journal;
    journal.name = QStringLiteral("J");
    journal.languages[Language::English].length = {300, 0};
    const JournalProfile applied = appliedOver(journal, set);
    EXPECT_EQ(applied.languages[Language::English].length, (LengthTarget{300, 0}));
    EXPECT_EQ(applied.languages[Language::Chinese].length, paperTargets()[Language::Chinese]);
    EXPECT_EQ(applied.languages[Language::French].keywords, (KeywordsRule{2, 4, {}}));
    EXPECT_EQ(applied.name.toStdString(), "J");
}

struct HeadingsCase
{
    const char *text;
    std::vector<std::string> headings;
};

TEST(Headings, FoundAtAParagraphOrASentenceStart)
{
    const HeadingsCase cases[] = {
        {"    Objective: To test. Methods: We did.", {"Objective", "Methods"}},
        {"Main Outcome Measures: Death.", {"Main Outcome Measures"}},
        {"Objectif : tester.", {"Objectif"}},
        {"\u76EE\u7684\uFF1A\u8BC4\u4EF7\u3002\u65B9\u6CD5\uFF1A\u8C03\u67E5\u3002", {"\u76EE\u7684", "\u65B9\u6CD5"}},
        // No heading: mid-sentence, lower case, a time or ratio, too long, no colon.
        {"It is just as we had said: nothing.", {}},
        {"the aim: none.", {}},
        {"Meeting at 10:30 today.", {}},
        {"The one thing we sought to find: none.", {}},
        {"Objective To test.", {}},
    };
    for (const HeadingsCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        std::vector<std::string> found;
        for (const HeadingSpan &span : findHeadings(text))
            found.push_back(text.mid(span.start, span.nameLength).toStdString());
        EXPECT_EQ(found, c.headings) << c.text;
    }
}

struct ProfileLengthCase
{
    const char *rules; // a profile's lines after its source
    int language;
    const char *text;
    std::vector<std::string> findings; // length, headings and key-words findings
};

std::vector<std::string> profileFindings(const ProfileLengthCase &c)
{
    const ProfilesReading reading
        = readProfiles(QByteArray("profile Test journal\nsource S, 2024\n") + c.rules, ProfileFile::Profiles);
    EXPECT_EQ(describe(reading.errors), "") << c.rules;
    if (reading.profiles.isEmpty())
        return {};
    const JournalProfile profile = appliedOver(reading.profiles[0], setProfile(roomyTargets()));
    QList<AbstractLine> lines;
    int position = 0;
    for (const QString &line : QString::fromUtf8(c.text).split(u'\n')) {
        lines += abstractLine(c.language, position, line);
        position += int(line.size()) + 1;
    }
    std::vector<std::string> found;
    for (const CheckFinding &f : checkAbstract(lines, profile).findings)
        if (f.kind == FindingKind::Length || f.kind == FindingKind::Headings || f.kind == FindingKind::Keywords)
            found.push_back(f.message.toStdString());
    return found;
}

const ProfileLengthCase ProfileLengthCases[] = {
    // Words, at most and about.
    {"english 5\n", Language::English, "One two three four five.", {}},
    {"english 5\n", Language::English, "One two three four five six.", {"6 words, target at most 5"}},
    {"english about 10\n", Language::English, "One two three four five six seven eight nine.", {}},
    {"english about 10\n", Language::English, "One two three four five six seven eight.", {"8 words, target about 10"}},
    {"english 9 4\n", Language::English, "One two three.", {"3 words, target 4\u20139"}},
    // Characters: Word's 字, with and without punctuation.
    {"chinese 6\n",
     Language::Chinese,
     "\u672C\u6587\u63D0\u51FA\u4E86\u65B9\u6CD5\u3002",
     {"8 characters, target at most 6"}},
    {"chinese 7 characters-without-punctuation\n",
     Language::Chinese,
     "\u672C\u6587\u63D0\u51FA\u4E86\u65B9\u6CD5\u3002",
     {}},
    // Printed characters, spaces included, as ГОСТ Р 7.0.99 counts.
    {"russian 9 printed-characters\n", Language::Russian, "\u041E\u0434\u0438\u043D \u0434\u0432\u0430.", {}},
    {"russian 8 printed-characters\n",
     Language::Russian,
     "\u041E\u0434\u0438\u043D \u0434\u0432\u0430.",
     {"9 printed characters, target at most 8"}},
    {"russian 7 characters-without-spaces\n",
     Language::Russian,
     "\u041E\u0434\u0438\u043D \u0434\u0432\u0430.",
     {"8 characters without spaces, target at most 7"}},
    // Headings left out of the count, or counted.
    {"english 6\nheadings not-counted\n",
     Language::English,
     "Objective: One two.\nMain results: Three four five six.",
     {}},
    {"english 6\n",
     Language::English,
     "Objective: One two.\nMain results: Three four five six.",
     {"9 words, target at most 6"}},
    // Limits per heading, its part running on over lines until the next heading.
    {"heading english 3 Results\n",
     Language::English,
     "Objective: One two.\nResults: Three four.\nFive six.",
     {"Results: 5 words, target at most 3"}},
    {"heading english 3 Results\nheadings not-counted\n",
     Language::English,
     "Objective: One two. Results: Three four five.",
     {}},
    {"heading english about 10 Methods\n", Language::English, "Objective: One.", {"Methods: 0 words, target about 10"}},
    {"heading chinese 3 \u7ED3\u679C\n",
     Language::Chinese,
     "\u76EE\u7684\uFF1A\u8BC4\u4EF7\u3002\u7ED3\u679C\uFF1A\u6709\u6548\u3002",
     {"\u7ED3\u679C: 6 characters, target at most 3"}},
    // Required headings.
    {"headings required\n",
     Language::English,
     "We did it.",
     {"no headings; Test journal asks for a structured abstract"}},
    {"headings required\n", Language::English, "Objective: We did it.", {}},
    // Key words by the profile's range.
    {"keywords english 1 2\n", Language::English, "Text.\nKeywords: a; b; c", {"3 key words, 1 to 2 expected"}},
    {"keywords english 1 6\n", Language::English, "Text.\nKeywords: a; b; c", {}},
};

TEST(Profiles, LimitsOnSmallAbstracts)
{
    for (const ProfileLengthCase &c : ProfileLengthCases)
        EXPECT_EQ(profileFindings(c), c.findings) << c.rules << c.text;
}

TEST(Profiles, InstalledFromTheStartDirectoryAndTheUsersFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir start;
    const auto write = [](const QString &name, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(start.filePath(QStringLiteral("profiles.cfg")),
          "profile A\nsource S\nenglish 100\nprofile B\nsource S\nenglish 200\nbad line\n");
    write(userProfilesFile(), "profile B\nsource mine\nenglish 150\nprofile C\nsource S\nfrench 90\n");
    const ProfilesOfFile installed = installedProfiles(start.path());
    QFile::remove(userProfilesFile());
    ASSERT_EQ(installed.profiles.size(), 3);
    EXPECT_EQ(installed.profiles[1].source.toStdString(), "mine"); // the user's takes the shipped one's place
    EXPECT_EQ(installed.profiles[1].languages[Language::English].length.maximum, 150);
    EXPECT_EQ(installed.profiles[2].name.toStdString(), "C");
    EXPECT_EQ(installed.errors, QStringList{QStringLiteral("profiles.cfg:7: unknown language \"bad\"")});
    EXPECT_EQ(findProfile(installed.profiles, QStringLiteral("C")), &installed.profiles[2]);
    EXPECT_EQ(findProfile(installed.profiles, QStringLiteral("D")), nullptr);
}

TEST(Profiles, TheShippedOnesEachNameTheirSource)
{
    QFile file(qEnvironmentVariable("ABSTRACTIX_SOURCE_DIR") + QStringLiteral("/templates/profiles.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ProfilesReading reading = readProfiles(file.readAll());
    EXPECT_EQ(describe(reading.errors), "");
    QStringList names;
    for (const JournalProfile &profile : reading.profiles) {
        EXPECT_FALSE(profile.source.isEmpty()) << profile.name.toStdString();
        names += profile.name;
    }
    for (const char *name : {"ISO 214", "GB/T 7713.2-2022", "\u0413\u041E\u0421\u0422 \u0420 7.0.99-2018", "IEEE",
                             "Elsevier", "JAMA", "300 words", "250 words", "\u76EE\u7684"})
        EXPECT_TRUE(names.join(u'|').contains(QString::fromUtf8(name))) << name;
}

} // namespace
