// SPDX-License-Identifier: GPL-3.0-or-later
// abstractix-lib: prepares and checks the question libraries of the template sets.
#include "tool.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runTool(QCoreApplication::arguments(), out, err);
}
