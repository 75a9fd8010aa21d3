// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the table of GB2312's characters, as the GBK converter decodes them, to the C++
// source named on the command line. It runs at build time, so the table always agrees
// with the converter that decodes every other GBK text.
#include "platform/core/gb2312table.h"

#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makegb2312table OUTPUT.cpp\n");
        return 2;
    }
    QByteArray source = "// Made at build time by makegb2312table from the GBK converter.\n"
                        "#include \"platform/core/gb2312table.h\"\n\n"
                        "const char16_t Gb2312Table[Gb2312Rows][Gb2312Columns] = {\n";
    for (int lead = Gb2312First; lead <= Gb2312LastLead; ++lead) {
        source += "    {";
        for (int trail = Gb2312First; trail <= Gb2312LastTrail; ++trail) {
            QStringDecoder decoder("GBK");
            const char pair[] = {char(lead), char(trail)};
            const QString ch = decoder.decode(QByteArrayView(pair, 2));
            // 0 sends the text to the converter: a pair it cannot decode as one character.
            const bool single = !decoder.hasError() && ch.size() == 1 && ch.at(0) != QChar::ReplacementCharacter;
            source += QByteArray::number(single ? ch.at(0).unicode() : 0);
            source += trail < Gb2312LastTrail ? "," : "},\n";
        }
    }
    source += "};\n";
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        std::fprintf(stderr, "makegb2312table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
