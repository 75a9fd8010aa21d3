// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

bool printDocument(const QTextDocument &document, QPrinter &printer)
{
    // The printable area is the page: no margins beyond what the printer needs.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    // A copy laid out at the printer's resolution, cut into pages of the printable area.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    const QSizeF page(printer.width(), printer.height());
    copy->setPageSize(page);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int pages = std::max(1, copy->pageCount());
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            printer.newPage();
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
