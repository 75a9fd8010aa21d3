// SPDX-License-Identifier: GPL-3.0-or-later
// readme-rtf SOURCE.md TARGET.rtf: the readme's Markdown source as the RTF document that
// the readme viewer shows.
#include "readmestyle.h"

#include "platform/core/savefile.h"
#include "platform/rtf/rtfwriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: readme-rtf SOURCE.md TARGET.rtf\n", stderr);
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "readme-rtf: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    styleReadme(document);

    if (saveFileContents(args.at(2), writeRtf(document))) {
        std::fprintf(stderr, "readme-rtf: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
