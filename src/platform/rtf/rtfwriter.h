// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QTextDocument;

/// The whole document as RTF: a font table with `\fcharset`, a colour table, runs with
/// `\f \fs \cf \b \i \ul`, text as `\'hh` in each run's code page with `\uN` beside it,
/// paragraphs as `\par`. Word processors show Chinese, Russian and Western text alike.
QByteArray writeRtf(const QTextDocument &document);
