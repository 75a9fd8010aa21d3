// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextCharFormat;
class QTextDocument;

/// The language of a run of rich text (a row of the language table), kept in its format
/// beside the character set, so that the check and spelling know a run's language where
/// the character set is shared by several.
namespace RunLanguage {

/// The language stored in `format`, or -1 when it holds none.
int of(const QTextCharFormat &format);
void set(QTextCharFormat &format, int language);

/// Gives lines `first` to `last` of `document` (0-based blocks) `language`: every run, and
/// each line's own format, which text typed into an empty line takes.
void setLines(QTextDocument &document, int first, int last, int language);

/// How many times the abstract was rewritten from the answers into `document`.
int rewrites(const QTextDocument &document);
/// Counts a rewrite of the abstract, so that whoever shows findings from the answers
/// knows that they changed.
void countRewrite(QTextDocument &document);
/// The abstract in `document` is no rewrite from the answers any more (it was opened from
/// a file), so findings from the answers do not belong to it.
void forgetRewrites(QTextDocument &document);

} // namespace RunLanguage
