// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/runformat.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <ostream>
#include <vector>

/// What a test looks at in one run of a document: its text and character formatting.
struct RunInfo
{
    int block = 0;
    QString text;
    QString face;
    int charset = 0;
    qreal points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QRgb color = 0; ///< 0: no colour of its own

    bool operator==(const RunInfo &) const = default;
};

inline void PrintTo(const RunInfo &run, std::ostream *os)
{
    *os << "{block " << run.block << " \"" << run.text.toStdString() << "\" " << run.face.toStdString() << " cs"
        << run.charset << ' ' << run.points << "pt" << (run.bold ? " b" : "") << (run.italic ? " i" : "")
        << (run.underline ? " ul" : "") << " #" << std::hex << run.color << std::dec << '}';
}

inline RunInfo runInfoOf(int block, const QString &text, const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    const bool colored = format.hasProperty(QTextFormat::ForegroundBrush);
    return {block,
            text,
            families.value(0),
            RunFormat::charsetOf(format),
            format.fontPointSize(),
            format.fontWeight() >= QFont::DemiBold,
            format.fontItalic(),
            format.fontUnderline(),
            colored ? format.foreground().color().rgb() : QRgb(0)};
}

/// The runs of `document`, block by block; adjacent fragments of equal looks are joined.
inline std::vector<RunInfo> documentRuns(const QTextDocument &document)
{
    std::vector<RunInfo> runs;
    int number = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++number) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            RunInfo run = runInfoOf(number, it.fragment().text(), it.fragment().charFormat());
            if (!runs.empty()) {
                RunInfo joined = runs.back();
                joined.text = run.text;
                if (joined == run) {
                    runs.back().text += run.text;
                    continue;
                }
            }
            runs.push_back(run);
        }
    }
    return runs;
}

/// The texts of the document's blocks.
inline QStringList blockTexts(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}
