// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/documenttypes.h"

#include "export/exportformats.h"
#include "platform/core/savefile.h"
#include "platform/rtf/rtfwriter.h"

#include <QFileInfo>

namespace {

template <QByteArray (*bytesOf)(const QTextDocument &)>
std::optional<QString> writeBytes(const QTextDocument &document, const QString &fileName)
{
    return saveFileContents(fileName, bytesOf(document));
}

std::optional<QString> writeOdt(const QTextDocument &document, const QString &fileName)
{
    const QByteArray odt = odtBytes(document);
    if (odt.isEmpty())
        return QString::fromUtf8("无法生成OpenDocument文件(The OpenDocument file cannot be made)");
    return saveFileContents(fileName, odt);
}

std::optional<QString> writePdf(const QTextDocument &document, const QString &fileName)
{
    return exportPdf(document, fileName, printTitle());
}

} // namespace

const std::array<DocumentType, 7> &documentTypes()
{
    static const std::array<DocumentType, 7> types{{
        {"doc", DocumentKind::Rtf, "Word文档", &writeBytes<writeRtf>, false},
        {"rtf", DocumentKind::Rtf, "RTF文档", &writeBytes<writeRtf>, true},
        {"odt", DocumentKind::Odt, "OpenDocument文本", &writeOdt, true},
        {"pdf", DocumentKind::Pdf, "PDF文档", &writePdf, true},
        {"txt", DocumentKind::Text, "纯文本", &writeBytes<plainTextBytes>, true},
        {"tex", DocumentKind::Latex, nullptr, &writeBytes<latexBytes>, true},
        {"md", DocumentKind::Markdown, nullptr, &writeBytes<markdownBytes>, true},
    }};
    return types;
}

const DocumentType *documentTypeOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const DocumentType &type : documentTypes())
        if (suffix == QLatin1String(type.extension))
            return &type;
    return nullptr;
}

QString documentFilter()
{
    QStringList filters;
    for (const DocumentType &type : documentTypes())
        if (type.filterCaption)
            filters += QStringLiteral("%1 (*.%2)")
                           .arg(QString::fromUtf8(type.filterCaption), QLatin1String(type.extension));
    return filters.join(QStringLiteral(";;"));
}

QStringList batchExtensions()
{
    QStringList extensions;
    for (const DocumentType &type : documentTypes())
        if (type.batch)
            extensions += QStringLiteral(".") + QLatin1String(type.extension);
    return extensions;
}

QString batchExtensionList()
{
    QStringList extensions = batchExtensions();
    const QString last = extensions.takeLast();
    return extensions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::optional<QString> saveDocument(const QTextDocument &document, const QString &fileName)
{
    const DocumentType *type = documentTypeOf(fileName);
    return (type ? type : &documentTypes().front())->write(document, fileName);
}

QString printTitle()
{
    return QString::fromUtf8("摘要由撰灵ZAVRO G1.0创建");
}
