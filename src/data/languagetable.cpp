// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languagetable.h"

const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"chinese", "\xC0\xFD\xC8\xE7:", "\xB9\xD8\xBC\xFC\xB4\xCA\xA3\xBA", 11, GB2312_CHARSET},
    {"english", "Sample:", "Key words:", 10, ANSI_CHARSET},
    {"french", "Par exemple:", "Mots-cl\xE9s\xA0:", 10, ANSI_CHARSET},
    {"german", "Beispiele:",
     "Schl\xFCssel"
     "w\xF6rter:",
     10, ANSI_CHARSET},
    {"japanese", "\xB9\xA0\xC0\xFD:", "\xA5\xAD\xA9\x60\xA5\xEF\xA9\x60\xA5\xC9\xA3\xBA", 12, GB2312_CHARSET},
    {"russian", "\xCF\xF0\xE8\xEC\xE5\xF0:", "\xCA\xEB\xFE\xF7\xE5\xE2\xFB\xE5 \xF1\xEB\xEE\xE2\xE0:", 10,
     RUSSIAN_CHARSET},
    {"spanish", "Por ejemplo:", "Palabras clave:", 10, ANSI_CHARSET},
}};

int languageByStem(std::string_view stem)
{
    for (int row = 0; row < LanguageCount; ++row)
        if (LanguageTable[row].fileStem == stem)
            return row;
    return -1;
}
