// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/runformat.h"

#include <QTextCharFormat>

namespace RunFormat {

namespace {
constexpr int CharsetProperty = QTextFormat::UserProperty + 1;
} // namespace

int charsetOf(const QTextCharFormat &format)
{
    return format.intProperty(CharsetProperty);
}

void setCharsetOf(QTextCharFormat &format, int charset)
{
    format.setProperty(CharsetProperty, charset);
}

QTextCharFormat formatOf(const TextAttributes &attributes)
{
    QTextCharFormat format;
    format.setFontFamilies({attributes.face});
    format.setFontPointSize(attributes.pointSize);
    format.setFontWeight(attributes.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(attributes.color);
    setCharsetOf(format, attributes.charset);
    return format;
}

} // namespace RunFormat
