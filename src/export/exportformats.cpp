// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportformats.h"

#include "export/abstractsections.h"
#include "platform/widgets/documentprinter.h"

#include <QBuffer>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentWriter>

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

std::optional<QString> exportPdf(const QTextDocument &document, const QString &fileName, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(title);
    return printDocument(document, printer);
}
