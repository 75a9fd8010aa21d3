// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

class QTextCursor;
class QTextDocument;

/// Whether `bytes` begin like an RTF document ("{\rtf", after optional white space).
bool isRtf(QByteArrayView bytes);

/// Reads an RTF document and inserts its text at `cursor`: paragraphs, bold, italic,
/// underline, font face and size, colour; `\'hh` decoded by the character set of the
/// current font (`\fcharset`, `\ansicpg` as the default), `\uN` with `\ucN`. Every run
/// keeps its character set (RunFormat::charsetOf). False when `bytes` are not RTF.
bool readRtf(QByteArrayView bytes, QTextCursor &cursor);

/// Replaces the content of `document` with the RTF document in `bytes`, or with the
/// bytes as plain text when they are not RTF.
void loadRtfOrPlainText(QByteArrayView bytes, QTextDocument &document);
