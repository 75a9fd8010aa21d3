// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QTextDocument;

/// Prints `document` as one job on `printer`, page after page within the page margins of
/// applyPageMargins. An empty document prints one blank page. A job printed to a PDF
/// file is written like a saved file: complete or not at all, an existing file left
/// intact on failure. The result is the reason of a failure, or nothing.
std::optional<QString> printDocument(const QTextDocument &document, QPrinter &printer);
