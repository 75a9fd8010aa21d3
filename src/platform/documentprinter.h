// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
class QTextDocument;

/// Prints `document` as one job on `printer`, laid out over the whole printable area of
/// each page with no margins of its own, page after page. An empty document prints one
/// blank page. False when the printer cannot be started.
bool printDocument(const QTextDocument &document, QPrinter &printer);
