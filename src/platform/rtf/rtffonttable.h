// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/rtfcharsets.h"

#include <QByteArray>
#include <QString>

#include <map>

/// One font of an RTF document.
struct RtfFont
{
    QString face;
    int charset = RtfCharsets::DefaultCharset;
};

/// The font table of an RTF document (`\fonttbl`), read entry by entry, with the
/// document's code page (`\ansicpg`) for the fonts that name no character set.
class RtfFontTable
{
public:
    void setCodePage(int codePage) { m_codePage = codePage; }

    /// Starts entry `index` (`\fN` in the table); the entry before ends.
    void begin(int index);
    /// `\fcharsetN` of the entry being read.
    void setCharset(int charset);
    /// Bytes of the entry's face name; a ';' ends the name.
    void addNameBytes(QByteArrayView bytes);
    /// A character of the face name written as `\uN`.
    void addNameCharacter(char32_t character);
    /// Ends the entry's face name, as the end of its group does.
    void finishName();

    /// Entry `index`, or nullptr when the table has none.
    const RtfFont *font(int index) const;
    /// The converter name for the bytes of text in `font` (which may be nullptr).
    const char *codecOf(const RtfFont *font) const;
    /// The character set of text in `font` (which may be nullptr).
    int charsetOf(const RtfFont *font) const;

private:
    struct Entry
    {
        RtfFont font;
        QByteArray name; // bytes of the face name not yet decoded
        bool named = false;
    };

    Entry *unnamedEntry();
    void decodeName(Entry &entry) const;

    std::map<int, Entry> m_entries;
    int m_current = -1;
    int m_codePage = 1252;
};
