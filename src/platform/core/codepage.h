// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>

/// Bytes of a language's code page to text and back, by Windows font character set:
/// 0 Windows-1252, 134 GBK, 204 Windows-1251 (any other value is read as Windows-1252).
namespace CodePage {

/// The code page's name as Qt's converters know it.
const char *name(int charset);

/// The text of `bytes`; a kept character (KeptCharacters) becomes itself again.
QString toUnicode(int charset, std::string_view bytes);

/// Bytes in the code page that Qt's converters call `codec` (as the RTF reader meets them).
QString decode(const char *codec, QByteArrayView bytes);

struct Encoded
{
    std::string bytes;   ///< the text in the code page; unencodable characters as '?'
    QString unencodable; ///< each character that the code page cannot hold, once
    bool ok() const { return unencodable.isEmpty(); }
};

Encoded fromUnicode(int charset, const QString &text);

/// `text` in the code page, with every character that the code page cannot hold kept
/// (KeptCharacters) rather than lost: toUnicode gives back `text` whole. For what the
/// user types; `unencodable` lists the kept characters.
Encoded keeping(int charset, const QString &text);

/// Whether the code page holds every character of `text`.
bool canEncode(int charset, const QString &text);

} // namespace CodePage
