// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtffonttable.h"

#include "platform/core/codepage.h"

void RtfFontTable::begin(int index)
{
    finishName();
    m_current = index;
    m_entries[index] = Entry();
}

void RtfFontTable::setCharset(int charset)
{
    if (const auto entry = m_entries.find(m_current); entry != m_entries.end())
        entry->second.font.charset = charset;
}

void RtfFontTable::addNameBytes(QByteArrayView bytes)
{
    Entry *entry = unnamedEntry();
    if (!entry)
        return;
    const qsizetype end = bytes.indexOf(';');
    entry->name += end < 0 ? bytes : bytes.first(end);
    if (end >= 0)
        finishName();
}

void RtfFontTable::addNameCharacter(char32_t character)
{
    if (Entry *entry = unnamedEntry()) {
        decodeName(*entry);
        entry->font.face += QString::fromUcs4(&character, 1);
    }
}

void RtfFontTable::finishName()
{
    if (Entry *entry = unnamedEntry()) {
        decodeName(*entry);
        entry->font.face = entry->font.face.trimmed();
        entry->named = true;
    }
}

const RtfFont *RtfFontTable::font(int index) const
{
    const auto entry = m_entries.find(index);
    return entry == m_entries.end() ? nullptr : &entry->second.font;
}

const char *RtfFontTable::codecOf(const RtfFont *font) const
{
    const char *codec = font ? RtfCharsets::codecOfCharset(font->charset) : nullptr;
    return codec ? codec : RtfCharsets::codecOfCodePage(m_codePage);
}

int RtfFontTable::charsetOf(const RtfFont *font) const
{
    const bool own = font && font->charset != RtfCharsets::DefaultCharset;
    return own ? font->charset : RtfCharsets::charsetOfCodePage(m_codePage);
}

RtfFontTable::Entry *RtfFontTable::unnamedEntry()
{
    const auto entry = m_entries.find(m_current);
    return entry == m_entries.end() || entry->second.named ? nullptr : &entry->second;
}

void RtfFontTable::decodeName(Entry &entry) const
{
    entry.font.face += CodePage::decode(codecOf(&entry.font), entry.name);
    entry.name.clear();
}
