// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the user's word lists: any bytes give a list of words without a crash, and a
// list read back from what it writes is the same list.
#include "spelling/personalwords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList words
        = PersonalWords::parse(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (PersonalWords::parse(PersonalWords::serialize(words)) != words)
        std::abort();
    return 0;
}
