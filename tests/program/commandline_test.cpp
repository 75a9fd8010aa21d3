// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version as usual, also without a display;
// mistakes; Qt's own options; the start-up benchmark's switch.
#include "e2e/programrun.h"
#include "support/scopedvariable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// One run of the program and what it must answer. The two texts are looked for anywhere in their
// streams, not compared whole.
struct ArgumentsCase
{
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *output; ///< a part of stdout
    const char *errors; ///< a part of stderr
};

void PrintTo(const ArgumentsCase &c, std::ostream *out)
{
    *out << c.name;
}

class CommandLine : public testing::TestWithParam<ArgumentsCase>
{
protected:
    // A fresh folder for each case, handed to runProgram along with the arguments.
    QTemporaryDir m_dir;
};

TEST_P(CommandLine, AnswersWithoutADisplay)
{
    // No window system at all: the answers must come before one is needed.
    const ScopedVariable platform("QT_QPA_PLATFORM", QByteArray("xcb"));
    // With xcb chosen and no display to connect to, creating Qt's GUI application would end the
    // program with an error. The expected exit code therefore also shows that the answer came
    // earlier.
    const ScopedVariable display("DISPLAY", std::nullopt);
    const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const ProgramRun run = runProgram(GetParam().arguments, m_dir.path());
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains(QString::fromUtf8(GetParam().output))) << run.output.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(GetParam().errors))) << run.errors.toStdString();
}

// The version is joined to the program's name by the preprocessor, so the cases follow the build's
// version. Only the long form also checks the line break after it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(ArgumentsCase{"Help", {QStringLiteral("--help")}, 0, "Usage:", ""},
                    ArgumentsCase{"ShortHelp", {QStringLiteral("-h")}, 0, "--version", ""},
                    ArgumentsCase{
                        "Version", {QStringLiteral("--version")}, 0, "abstractix " ABSTRACTIX_VERSION "\n", ""},
                    ArgumentsCase{"ShortVersion", {QStringLiteral("-v")}, 0, "abstractix " ABSTRACTIX_VERSION, ""}),
    [](const testing::TestParamInfo<ArgumentsCase> &info) { return std::string(info.param.name); });

TEST(CommandLineHelp, LeavesTheBenchmarkSwitchOut)
{
    QTemporaryDir dir;
    const ProgramRun run = runProgram({QStringLiteral("--help")}, dir.path());
    // Checked first and fatally: a run that failed without printing anything would pass the search
    // below.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.output.contains(QStringLiteral("benchmark")));
}

TEST(CommandLineMistake, IsReportedWithExitCodeOne)
{
    QTemporaryDir dir;
    const ProgramRun run = runProgram({QStringLiteral("--no-such-option")}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    // The message goes to stderr and names the option without its dashes.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Unknown option 'no-such-option'"))) << run.errors.toStdString();
}

TEST(BenchmarkStartup, StartsInTheStartDirectoryAndQuitsOnceTheMainWindowIsUp)
{
    // Unlike the runs above, this one gets its folder from the environment of the tests, so
    // ABSTRACTIX_START_DIR has to be set for it.
    const ProgramRun run
        = runProgram({QStringLiteral("--benchmark-startup")}, qEnvironmentVariable("ABSTRACTIX_START_DIR"));
    // The program has to end by itself with code 0, which only happens if the switch is recognised
    // and start-up succeeds.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

TEST(BenchmarkStartup, TakesQtsOwnOptionsAlongside)
{
    // -platform is Qt's, not a mistake: the application object takes it first.
    const ScopedVariable platform("QT_QPA_PLATFORM", QByteArray("xcb"));
    // The environment asks for xcb, which cannot start without a display, while the command line
    // asks for offscreen. Exit code 0 is only possible if Qt took -platform and let it override
    // the variable.
    const ScopedVariable display("DISPLAY", std::nullopt);
    const ProgramRun run
        = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--benchmark-startup")},
                     qEnvironmentVariable("ABSTRACTIX_START_DIR"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

} // namespace
