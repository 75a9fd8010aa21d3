// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/codepagemark.h"

#include "platform/core/codepage.h"

#include <QVariant>
#include <QWidget>

namespace {
const char *const MarkProperty = "unencodable";
} // namespace

bool markUnencodable(QWidget *widget, int charset, const QString &text)
{
    const QString characters = CodePage::fromUnicode(charset, text).unencodable;
    if (characters == widget->property(MarkProperty).toString())
        return !characters.isEmpty();
    widget->setProperty(MarkProperty, characters);
    if (characters.isEmpty()) {
        widget->setStyleSheet(QString());
        widget->setToolTip(QString());
        return false;
    }
    const QString name = QString::fromUtf8(widget->metaObject()->className());
    widget->setStyleSheet(QStringLiteral("%1 { background: #FFD8D8; border: 2px solid #E00000; }").arg(name));
    widget->setToolTip(QString::fromUtf8("本语种的文字无法包含这些字符，它们将变成“?”"
                                         "(This language's code page cannot hold these characters; "
                                         "they would become '?'): %1")
                           .arg(characters));
    return true;
}
