// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool.h"

#include "commands.h"

#include <QTextStream>

namespace {

constexpr int UsageError = 2;

const char Usage[] = R"(Usage: abstractix-lib COMMAND ARGUMENTS...
Prepares the question libraries of Abstractix's template sets.

Commands:
  encode SOURCE.txt TARGET.lib   plain UTF-8 text to a stored (scrambled) library;
                                 nothing is written when check finds an error in it
  decode SOURCE.lib TARGET.txt   a stored library back to plain UTF-8 text
  check PATH...                  checks sources (.txt), libraries (.lib), whole
                                 template-set folders and journal profiles files
                                 (profiles.cfg); prints file:line: message.
                                 Errors change what the program reads and fail the
                                 check; warnings are about the way of writing only
  list SOURCE.txt TARGET.lst     writes list.lst from pairs of lines: a set's folder
                                 name (plain ASCII), then its display name

The language of a library is its file stem: chinese, english, french, german,
japanese, russian or spanish (english.txt, english.lib). Sources are UTF-8 with
LF or CR LF line ends; decode writes LF, so decoding an encoded LF source gives
it back byte for byte.

Options:
  -h, --help       shows this help
  -v, --version    shows the version
)";

bool hasOption(const QStringList &arguments, const char *shortName, const char *longName)
{
    return arguments.contains(QLatin1String(shortName)) || arguments.contains(QLatin1String(longName));
}

int usageError(QTextStream &err, const QString &message)
{
    err << "abstractix-lib: " << message << Qt::endl << "Try 'abstractix-lib --help'." << Qt::endl;
    return UsageError;
}

} // namespace

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QStringList args = arguments.mid(1);
    if (hasOption(args, "-h", "--help")) {
        out << Usage;
        return 0;
    }
    if (hasOption(args, "-v", "--version")) {
        out << "abstractix-lib " << ABSTRACTIX_VERSION << Qt::endl;
        return 0;
    }
    if (args.isEmpty())
        return usageError(err, QStringLiteral("no command given"));
    for (const QString &arg : args)
        if (arg.startsWith(QLatin1Char('-')))
            return usageError(err, QStringLiteral("unknown option %1").arg(arg));

    const QString command = args.front();
    const QStringList operands = args.mid(1);
    const bool pair = operands.size() == 2;
    if (command == QLatin1String("check"))
        return operands.isEmpty() ? usageError(err, QStringLiteral("check needs a path"))
                                  : checkCommand(operands, out, err);
    if (command == QLatin1String("encode") || command == QLatin1String("decode") || command == QLatin1String("list")) {
        if (!pair)
            return usageError(err, QStringLiteral("%1 needs a source and a target").arg(command));
        if (command == QLatin1String("encode"))
            return encodeCommand(operands[0], operands[1], err);
        if (command == QLatin1String("decode"))
            return decodeCommand(operands[0], operands[1], err);
        return listCommand(operands[0], operands[1], err);
    }
    return usageError(err, QStringLiteral("unknown command '%1'").arg(command));
}
