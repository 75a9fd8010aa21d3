// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;

/// The editor's text in UTF-8, each line ending in LF; no-break spaces stay as they are.
QByteArray plainTextBytes(const QTextDocument &document);

/// The document as OpenDocument text, through Qt's document writer; empty when it fails.
QByteArray odtBytes(const QTextDocument &document);

/// The abstract as LaTeX and as Markdown, in UTF-8.
QByteArray latexBytes(const QTextDocument &document);
QByteArray markdownBytes(const QTextDocument &document);

/// Writes `document` to `fileName` as the PDF that printing it to a file gives, with the
/// default page size, without a print dialog. The result is the reason of a failure.
std::optional<QString> exportPdf(const QTextDocument &document, const QString &fileName, const QString &title);
