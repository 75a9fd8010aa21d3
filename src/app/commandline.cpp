// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/batchcheck.h"
#include "export/documenttypes.h"
#include "platform/core/filename.h"
#include "platform/core/languagenames.h"
#include "platform/widgets/application.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

const QCommandLineOption &benchmarkStartupOption()
{
    static const QCommandLineOption option = [] {
        QCommandLineOption o(QStringLiteral("benchmark-startup"),
                             QStringLiteral("Dismiss the opening screen at once and quit as soon as the main window "
                                            "is on the screen (for benchmarks)."));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        return o;
    }();
    return option;
}

const QCommandLineOption &batchOption()
{
    static const QCommandLineOption option(
        QStringLiteral("batch"),
        QStringLiteral("Turn the answers of a custom template into an abstract without showing a window. "
                       "Needs --set, --primary and --output (or --check)."),
        QStringLiteral("answers.ini"));
    return option;
}

/// The options of a batch run besides --batch itself, in the order of BatchJob.
const std::array<QCommandLineOption, 4> &batchOptions()
{
    static const std::array<QCommandLineOption, 4> options{
        QCommandLineOption(QStringLiteral("set"),
                           QStringLiteral("Batch: the template set's folder, as list.lst names it."),
                           QStringLiteral("folder")),
        QCommandLineOption(QStringLiteral("primary"),
                           QStringLiteral("Batch: the primary language (%1).").arg(fileStemList()),
                           QStringLiteral("language")),
        QCommandLineOption(QStringLiteral("secondary"),
                           QStringLiteral("Batch: the secondary language, for an abstract in two languages."),
                           QStringLiteral("language")),
        QCommandLineOption(QStringLiteral("output"),
                           QStringLiteral("Batch: the abstract's file, of the type its extension names: %1.")
                               .arg(batchExtensionList()),
                           QStringLiteral("file")),
    };
    return options;
}

/// Every option that only a batch run takes, --batch aside: the job's and the check's.
std::vector<const QCommandLineOption *> batchRunOptions()
{
    std::vector<const QCommandLineOption *> options;
    for (const QCommandLineOption &option : batchOptions())
        options.push_back(&option);
    for (const QCommandLineOption &option : checkOptions())
        options.push_back(&option);
    return options;
}

/// Ends the program over a mistake on the command line, as the parser does.
[[noreturn]] void failUsage(const QString &message)
{
    printProblem(message);
    std::exit(1);
}

std::optional<BatchJob> readBatchJob(const QCommandLineParser &parser)
{
    const auto &[set, primary, secondary, output] = batchOptions();
    if (!parser.isSet(batchOption())) {
        for (const QCommandLineOption *option : batchRunOptions())
            if (parser.isSet(*option))
                failUsage(QStringLiteral("--%1 is used with --batch only").arg(option->names().constFirst()));
        return std::nullopt;
    }
    BatchJob job{parser.value(batchOption()), parser.value(set), parser.value(primary), parser.value(secondary),
                 parser.value(output)};
    readCheckOptions(parser, job);
    for (const QCommandLineOption *option : {&set, &primary, &output})
        if (!parser.isSet(*option) && !(option == &output && job.check))
            failUsage(QStringLiteral("--batch needs --%1").arg(option->names().constFirst()));
    return job;
}

/// The program's options; --help and --version follow the usual conventions.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Abstractix helps researchers write the abstract of a scientific paper, in one or two of "
                       "seven languages. It reads list.lst and the template sets from the current directory, or from "
                       "its installed data folder when the current directory holds no list.lst."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(benchmarkStartupOption());
    parser.addOption(batchOption());
    for (const QCommandLineOption *option : batchRunOptions())
        parser.addOption(*option);
}

} // namespace

void answerInformationRequests(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    // Options of Qt's own (-platform, -style...) are unknown here; readCommandLine()
    // judges the arguments once the application object has taken those out.
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return;
    Application::setNames();
    // The help text names the executable as the application object reports it.
    QCoreApplication app(argc, argv);
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(app); // prints the help with Qt's options and exits
    if (help)
        parser.showHelp(0);
    parser.showVersion();
}

CommandLine readCommandLine(int argc, char **argv)
{
    QCommandLineParser parser;
    describe(parser);
    // The arguments as given, byte for byte: a file's name need not be UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromBytes(argv[i]);
    parser.process(arguments);
    return {.benchmarkStartup = parser.isSet(benchmarkStartupOption()), .batch = readBatchJob(parser)};
}

bool asksForBatch(int argc, char **argv)
{
    // A batch option without --batch is a mistake of a batch run, reported without a window.
    QStringList names = batchOption().names();
    for (const QCommandLineOption *option : batchRunOptions())
        names += option->names();
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        for (const QString &name : names) {
            const QString option = QStringLiteral("--") + name;
            if (argument == option || argument.startsWith(option + u'='))
                return true;
        }
    }
    return false;
}
