// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportformats.h"

#include "export/abstractsections.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentWriter>

std::optional<DocumentType> documentTypeOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"doc" || suffix == u"rtf")
        return DocumentType::Rtf;
    if (suffix == u"odt")
        return DocumentType::Odt;
    if (suffix == u"pdf")
        return DocumentType::Pdf;
    if (suffix == u"txt")
        return DocumentType::Text;
    if (suffix == u"tex")
        return DocumentType::Latex;
    if (suffix == u"md")
        return DocumentType::Markdown;
    return std::nullopt;
}

QByteArray plainTextBytes(const QTextDocument &document)
{
    // toPlainText would turn no-break spaces into plain ones; the raw text keeps them.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter);
    return (text + u'\n').toUtf8();
}

QByteArray odtBytes(const QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    if (!writer.write(&document))
        return {};
    return buffer.data();
}

QByteArray latexBytes(const QTextDocument &document)
{
    return abstractAsLatex(abstractSections(document)).toUtf8();
}

QByteArray markdownBytes(const QTextDocument &document)
{
    return abstractAsMarkdown(abstractSections(document)).toUtf8();
}
