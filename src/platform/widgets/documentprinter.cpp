// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/documentprinter.h"

#include "platform/core/savefile.h"
#include "platform/widgets/pagemargins.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

/// Lays `document` out over the printable area of `device`'s pages and paints it there;
/// false when painting cannot start.
bool paintPages(const QTextDocument &document, QPagedPaintDevice &device)
{
    // A copy laid out at the device's resolution, cut into pages of the printable area.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    const QSizeF page(device.width(), device.height());
    copy->setPageSize(page);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pages = std::max(1, copy->pageCount());
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            device.newPage();
        const QRectF area(QPointF(0, n * page.height()), page);
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

/// Qt's PDF printer ignores failed writes, so the PDF is made in memory and saved whole.
std::optional<QString> printToPdfFile(const QTextDocument &document, const QPrinter &printer)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        applyPageMargins(writer);
        if (!paintPages(document, writer))
            return QString::fromUtf8("无法生成PDF文件(The PDF file cannot be made)");
    }
    return saveFileContents(printer.outputFileName(), buffer.data());
}

} // namespace

std::optional<QString> printDocument(const QTextDocument &document, QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdfFile(document, printer);
    applyPageMargins(printer);
    if (!paintPages(document, printer) || printer.printerState() == QPrinter::Error)
        return QString::fromUtf8("打印机报告错误(The printer reports an error)");
    return std::nullopt;
}
