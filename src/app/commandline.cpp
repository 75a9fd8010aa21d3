// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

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

/// The program's options; --help and --version follow the usual conventions.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Abstractix helps researchers write the abstract of a scientific paper, in one or two of "
                       "seven languages. It reads list.lst and the template sets from the current directory."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(benchmarkStartupOption());
}

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("abstractix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ABSTRACTIX_VERSION));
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
    setApplicationNames();
    // The help text names the executable as the application object reports it.
    QCoreApplication app(argc, argv);
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(app); // prints the help with Qt's options and exits
    if (help)
        parser.showHelp(0);
    parser.showVersion();
}

CommandLine readCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    return {.benchmarkStartup = parser.isSet(benchmarkStartupOption())};
}
