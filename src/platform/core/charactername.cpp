// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/charactername.h"

#include <unicode/uchar.h>

QString characterName(char32_t codePoint)
{
    const QString number = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    char name[128] = {};
    UErrorCode error = U_ZERO_ERROR;
    // Controls and unassigned code points have no name of their own; ICU's extended
    // names ("<control-0009>") stand in for them.
    for (const UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_EXTENDED_CHAR_NAME}) {
        error = U_ZERO_ERROR;
        const int32_t length = u_charName(UChar32(codePoint), choice, name, sizeof name, &error);
        if (U_SUCCESS(error) && length > 0)
            return number + QLatin1Char(' ') + QString::fromLatin1(name, length);
    }
    return number;
}
