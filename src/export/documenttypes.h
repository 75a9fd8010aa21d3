// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QTextDocument;

/// What a document type's writer makes of the abstract.
enum class DocumentKind { Rtf, Odt, Pdf, Text, Latex, Markdown };

/// Writes the abstract in `document` to `fileName`, complete or not at all; the result is
/// the reason of a failure.
using DocumentWriter = std::optional<QString> (*)(const QTextDocument &document, const QString &fileName);

/// One type of document that the abstract is saved as, named by its extension.
struct DocumentType
{
    const char *extension;     ///< without the dot, lower case: "rtf"
    DocumentKind kind;         ///< ".doc" and ".rtf" are both RTF
    const char *filterCaption; ///< UTF-8, as the save dialog's filter offers it; nullptr when it does not
    DocumentWriter write;
    bool batch; ///< whether batch mode writes it (it names its output by its type, never ".doc")
};

/// Every type, in the order of the save dialog's filter: ".doc" first, the RTF that "保存摘要
/// (&Save as...)" writes by default.
const std::array<DocumentType, 7> &documentTypes();

/// The type that a file name's extension names, in any case, or nullptr.
const DocumentType *documentTypeOf(const QString &fileName);

/// The save dialog's filter: "Word文档 (*.doc);;RTF文档 (*.rtf);;...", the types it offers.
QString documentFilter();

/// The extensions of the types that batch mode writes, each with its dot: ".rtf", ".odt"...
QStringList batchExtensions();

/// The extensions that batch mode writes as a list in words: ".rtf, .odt, ... or .md".
QString batchExtensionList();

/// Saves the abstract in `document` as `fileName`, in the type that its extension names
/// (RTF for any other), complete or not at all. The result is the reason of a failure.
std::optional<QString> saveDocument(const QTextDocument &document, const QString &fileName);

/// The title of a print job and of an exported PDF.
QString printTitle();
