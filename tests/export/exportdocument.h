// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/abstractsections.h"
#include "platform/rtf/runlanguage.h"

#include <QTextCursor>
#include <QTextDocument>

#include <initializer_list>
#include <ostream>
#include <utility>

/// A document laid out as the rewrite leaves the abstract: lines of text, each in the
/// language given beside it.
inline void writeLines(QTextDocument &document, std::initializer_list<std::pair<int, const char *>> lines)
{
    QTextCursor cursor(&document);
    bool first = true;
    for (const auto &[language, text] : lines) {
        if (!first)
            cursor.insertBlock();
        first = false;
        QTextCharFormat format;
        RunLanguage::set(format, language);
        cursor.setBlockCharFormat(format);
        cursor.insertText(QString::fromUtf8(text), format);
    }
}

/// Failure messages show a section as it reads.
inline void PrintTo(const AbstractSection &section, std::ostream *out)
{
    *out << "{" << section.language << ", [" << section.paragraphs.join(u" | ").toStdString() << "], \""
         << section.keywordsLabel.toStdString() << "\", \"" << section.keywords.toStdString() << "\"}";
}
