// SPDX-License-Identifier: GPL-3.0-or-later
// Chinese text is decoded by a table where it holds GB2312 characters only, by the GBK
// converter otherwise: any bytes must read the same both ways. Bytes with the mark of a
// kept character (0x1A) read it as the character it keeps, which no converter knows.
#include "data/languagetable.h"
#include "platform/core/codepage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (bytes.find('\x1A') != std::string_view::npos)
        return 0;
    if (CodePage::toUnicode(GB2312_CHARSET, bytes) != CodePage::decode("GBK", QByteArrayView(data, qsizetype(size))))
        __builtin_trap();
    return 0;
}
