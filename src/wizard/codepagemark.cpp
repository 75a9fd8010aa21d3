// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/codepagemark.h"

#include "platform/core/charactername.h"
#include "platform/core/codepage.h"

#include <QStringList>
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
    // Each character by its Unicode name: a Cyrillic а looks just like a Latin a.
    QStringList names;
    for (const char32_t codePoint : characters.toUcs4())
        names += characterName(codePoint);
    widget->setToolTip(QString::fromUtf8("这些字符保留在摘要中；模板在第720行之后保存它们"
                                         "(Kept in the abstract; the template stores them after line 720):\n%1")
                           .arg(names.join(QLatin1Char('\n'))));
    return true;
}
