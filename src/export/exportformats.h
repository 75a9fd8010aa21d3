// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;

/// The types the abstract is saved as, besides the RTF that ".doc" names.
enum class DocumentType { Rtf, Odt, Pdf, Text, Latex, Markdown };

/// The type that a file name's extension names (".doc" and ".rtf" are RTF), or nothing.
std::optional<DocumentType> documentTypeOf(const QString &fileName);

/// The editor's text in UTF-8, each line ending in LF; no-break spaces stay as they are.
QByteArray plainTextBytes(const QTextDocument &document);

/// The document as OpenDocument text, through Qt's document writer; empty when it fails.
QByteArray odtBytes(const QTextDocument &document);

/// The abstract as LaTeX and as Markdown, in UTF-8.
QByteArray latexBytes(const QTextDocument &document);
QByteArray markdownBytes(const QTextDocument &document);
