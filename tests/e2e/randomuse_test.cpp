// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions over all windows, from fixed seeds, with the
// program's promises checked after every action. Run more seeds by hand with
// ABSTRACTIX_RANDOM_SEEDS=11,12,13 and more actions with ABSTRACTIX_RANDOM_ACTIONS=5000;
// ABSTRACTIX_RANDOM_TRACE=1 prints every action as it is done.
#include "e2e/randomuser.h"
#include "e2e/shippedsets.h"

#include "app/mainform.h"
#include "data/languagetable.h"
#include "data/library.h"
#include "data/textlines.h"
#include "platform/core/codepage.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int DefaultActions = 2000;

/// Seeds that every run takes; below them the seeds that once found a fault.
const std::vector<uint32_t> FixedSeeds{1, 2, 3};
const std::vector<uint32_t> RegressionSeeds{
    4, // lines pasted into a blank split the abstract's paragraph (seeds 1 to 5)
};

std::vector<uint32_t> seeds()
{
    if (const char *chosen = std::getenv("ABSTRACTIX_RANDOM_SEEDS")) {
        std::vector<uint32_t> result;
        for (const QString &seed : QString::fromLatin1(chosen).split(QLatin1Char(','), Qt::SkipEmptyParts))
            result.push_back(seed.trimmed().toUInt());
        return result;
    }
    std::vector<uint32_t> result = FixedSeeds;
    result.insert(result.end(), RegressionSeeds.begin(), RegressionSeeds.end());
    return result;
}

int actionCount()
{
    const char *count = std::getenv("ABSTRACTIX_RANDOM_ACTIONS");
    return count ? std::atoi(count) : DefaultActions;
}

std::string repeated(const std::string &text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

/// Libraries at and beyond the limits, in a set "edge"; a set "none" without libraries.
class RandomUse : public WindowsFixture, public testing::WithParamInterface<uint32_t>
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        copyBuiltStartDir(m_startDir.path());
        ASSERT_FALSE(HasFatalFailure());
        writeEdgeSets();
        createWindows();
        showMainWindow();
        // The main window closes and opens again during the run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void TearDown() override
    {
        QApplication::setQuitOnLastWindowClosed(true);
        WindowsFixture::TearDown();
    }

    void writeLibrary(const char *stem, int charset, const std::vector<std::string> &lines)
    {
        TextLineWriter library;
        for (const std::string &line : lines)
            library.writeLine(scrambleLine(CodePage::fromUnicode(charset, QString::fromStdString(line)).bytes));
        writeFile(QStringLiteral("edge/") + QString::fromLatin1(stem) + QStringLiteral(".lib"), library.bytes());
    }

    void writeEdgeSets()
    {
        QFile list(m_startDir.filePath(QStringLiteral("list.lst")));
        ASSERT_TRUE(list.open(QIODevice::Append));
        list.write("edge\r\nEdge cases\r\nnone\r\nNo libraries\r\n");
        list.close();
        ASSERT_TRUE(QDir(m_startDir.path()).mkpath(QStringLiteral("edge")));

        std::vector<std::string> english{"Edge-EN", "Question 1 Limits of one page?"};
        for (int i = 1; i <= 5; ++i)
            english.push_back("Sample: sample " + std::to_string(i));
        for (const std::string &pattern :
             {repeated("w ... ", 35), repeated("w ( a / b ) ", 18),
              std::string("( 1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 / 10 ) end"), repeated("w ( a ) ", 70),
              std::string("open ( list / never closed"), std::string(), std::string("a , b ; c : d . ... , end  "),
              repeated("word ", 80), std::string("... ..."), std::string("( x / y ) ( z / w )"),
              std::string("eleventh pattern")})
            english.push_back("Choice 1 " + pattern);
        for (int q = 2; q <= 18; ++q) {
            english.push_back("Question " + std::to_string(q) + " Question " + std::to_string(q) + "?");
            english.push_back("Choice 1 Q" + std::to_string(q) + " ... ( yes / no ) .");
            english.push_back("Choice 2 ...");
        }
        writeLibrary("english", ANSI_CHARSET, english);
        writeLibrary("chinese", GB2312_CHARSET,
                     {"Edge-ZH", "Question 1 甲？", "Choice 1 甲…乙(丙/丁)。", "Choice 2 …………", "Question 2 乙？",
                      "Choice 1 (一/二/三", "Question 3 关键词", "Choice 1 关键词：…"});
        writeLibrary("russian", RUSSIAN_CHARSET,
                     {"Edge-RU", "Question 1 Ключевые слова", "Choice 1 Ключ ... ( да / нет )"});
        writeLibrary("french", ANSI_CHARSET, {});
    }
};

TEST_P(RandomUse, KeepsItsPromisesThroughThousandsOfActions)
{
    const uint32_t seed = GetParam();
    // Under the sanitizers a fault ends the process: the seed tells how to repeat it.
    std::printf("random use: seed %u\n", seed);
    std::fflush(stdout);
    const bool trace = std::getenv("ABSTRACTIX_RANDOM_TRACE") != nullptr;
    RandomUser user(seed, m_dialogs, m_startDir.path());
    const int actions = actionCount();
    for (int i = 1; i <= actions; ++i) {
        user.act();
        if (trace) {
            std::printf("%d: %s\n", i, user.log().constLast().toUtf8().constData());
            std::fflush(stdout);
        }
        const QStringList broken = user.brokenPromises();
        if (!broken.isEmpty())
            FAIL() << "seed " << seed << ", action " << i << ": " << broken.join(QStringLiteral("; ")).toStdString()
                   << "\nactions:\n"
                   << user.log().join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::ValuesIn(seeds()));

} // namespace
