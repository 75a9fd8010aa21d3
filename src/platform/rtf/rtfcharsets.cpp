// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfcharsets.h"

#include "data/languagetable.h"
#include "platform/core/codepage.h"

#include <QStringDecoder>

#include <array>

namespace RtfCharsets {
namespace {

struct Row
{
    int charset; // -1: a code page without a font character set
    int codePage;
    const char *codec;
};

// Windows' font character sets with their code pages.
constexpr std::array<Row, 17> Rows = {{
    {0, 1252, "windows-1252"},
    {77, 10000, "macintosh"},
    {128, 932, "Shift_JIS"},
    {129, 949, "windows-949"},
    {134, 936, "GBK"},
    {136, 950, "Big5"},
    {161, 1253, "windows-1253"},
    {162, 1254, "windows-1254"},
    {163, 1258, "windows-1258"},
    {177, 1255, "windows-1255"},
    {178, 1256, "windows-1256"},
    {186, 1257, "windows-1257"},
    {204, 1251, "windows-1251"},
    {222, 874, "windows-874"},
    {238, 1250, "windows-1250"},
    {-1, 437, "IBM437"},
    {-1, 850, "IBM850"},
}};

// Qt's converters depend on the ICU it was built with; a code page that they lack reads
// as Windows-1252 rather than as nothing.
bool available(const Row &row)
{
    static const auto availability = [] {
        std::array<bool, Rows.size()> result{};
        for (size_t i = 0; i < Rows.size(); ++i)
            result[i] = QStringDecoder(Rows[i].codec).isValid();
        return result;
    }();
    return availability[size_t(&row - Rows.data())];
}

} // namespace

const char *codecOfCharset(int charset)
{
    for (const Row &row : Rows) {
        if (row.charset == charset && charset >= 0)
            return available(row) ? row.codec : nullptr;
    }
    if (charset == 2) // SYMBOL_CHARSET: its bytes are the glyphs' positions
        return "windows-1252";
    return nullptr;
}

const char *codecOfCodePage(int codePage)
{
    for (const Row &row : Rows) {
        if (row.codePage == codePage)
            return available(row) ? row.codec : "windows-1252";
    }
    return "windows-1252";
}

int charsetOfCodePage(int codePage)
{
    for (const Row &row : Rows) {
        if (row.codePage == codePage && row.charset >= 0)
            return row.charset;
    }
    return ANSI_CHARSET;
}

int charsetHolding(QStringView text)
{
    const QString copy = text.toString();
    for (int charset : {ANSI_CHARSET, RUSSIAN_CHARSET, GB2312_CHARSET}) {
        if (CodePage::canEncode(charset, copy))
            return charset;
    }
    return -1;
}

bool isDoubleByte(int charset)
{
    return charset == 128 || charset == 129 || charset == GB2312_CHARSET || charset == 136;
}

bool isProgramCharset(int charset)
{
    return charset == ANSI_CHARSET || charset == RUSSIAN_CHARSET || charset == GB2312_CHARSET;
}

} // namespace RtfCharsets
