// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/journalprofile.h"
#include "export/abstractsections.h"

#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QTextDocument;

/// One language's abstract as a submission form's field takes it: plain text without the
/// language's label, its paragraphs (each opened by its heading) on lines of their own, or
/// run into one where the profile prints headings run in.
QString submissionAbstract(const AbstractSection &section, HeadingLayout layout);

/// One language's key words as a submission form's field takes them: without the label,
/// separated by `separator` (the language's own where it is empty: "；" in Chinese and
/// Japanese, "; " in the others).
QString submissionKeywords(const AbstractSection &section, const QString &separator = {});

/// The abstract of `language` in `document` as a plain-text file: its paragraphs, then an
/// empty line and its key words without the label; none when the abstract has no text of
/// the language.
std::optional<QByteArray> submissionTextBytes(const QTextDocument &document, int language,
                                              const JournalProfile &profile);

/// Adds to `edit` one "Copy … abstract" and one "Copy … key words" entry per language of
/// the abstract in `document`, made anew each time the menu opens; each copies what the
/// submission form's field takes, as the profile that `profile` gives prints it.
void addSubmissionCopyActions(QMenu *edit, const QTextDocument *document, std::function<JournalProfile()> profile);
