// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QTextCharFormat;

/// Text attributes of the lines added next: face, size, character set, colour, bold.
struct TextAttributes
{
    QString face = QStringLiteral("Arial");
    int pointSize = 10;
    int charset = 0;
    QColor color = Qt::black;
    bool bold = false;
};

/// The formats of a document's runs, each of which keeps its character set, so it knows
/// its code page. The line editor, the RTF reader and writer share them.
namespace RunFormat {

/// The character set stored in a format (0 when it holds none).
int charsetOf(const QTextCharFormat &format);
void setCharsetOf(QTextCharFormat &format, int charset);
/// A format with the given attributes.
QTextCharFormat formatOf(const TextAttributes &attributes);

} // namespace RunFormat
