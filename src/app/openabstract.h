// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

struct FileDialogSetup;
class QWidget;
class RichLineEditor;

/// The open dialog's settings for abstracts: the program's RTF, under .doc or .rtf.
FileDialogSetup openAbstractDialogSetup();

/// "打开摘要(Open abstract)…": when the abstract in `editor` is not saved, asks first
/// whether to give it up; then reads the RTF document that the user chooses with `setup`
/// into `editor`, every run in the language that the document gives it, as a new document
/// with no undo history and no findings from the wizard's answers, which stay as they are.
/// A file that is no RTF document or cannot be read is named in the error box and leaves
/// the editor as it was. The result is the name of the file opened.
std::optional<QString> openAbstract(QWidget *parent, RichLineEditor &editor, FileDialogSetup &setup);
