// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QTextDocument;

/// The title of a print job and of an exported PDF.
QString printTitle();

/// The file types that saving the abstract offers: the RTF of "Word文档 (*.doc)" first, then
/// RTF by its own name, OpenDocument, PDF and plain text; in a save dialog's filter form.
QString abstractFilter();

/// Saves the abstract in `document` as `fileName`, in the type that its extension names
/// (RTF for any other), complete or not at all. The result is the reason of a failure.
std::optional<QString> saveAbstract(const QTextDocument &document, const QString &fileName);

/// "Copy as LaTeX": puts the abstract of `document`, one section per language, on the
/// clipboard as LaTeX text.
void copyAbstractAsLatex(const QTextDocument &document);
/// "Copy as Markdown": the same as Markdown text.
void copyAbstractAsMarkdown(const QTextDocument &document);
