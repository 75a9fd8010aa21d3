// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

/// "Copy as LaTeX": puts the abstract of `document`, one section per language, on the
/// clipboard as LaTeX text.
void copyAbstractAsLatex(const QTextDocument &document);
/// "Copy as Markdown": the same as Markdown text.
void copyAbstractAsMarkdown(const QTextDocument &document);
