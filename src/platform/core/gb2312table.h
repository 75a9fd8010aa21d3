// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GB2312's two-byte area: lead bytes 0xA1 to 0xF7, trail bytes 0xA1 to 0xFE.
constexpr int Gb2312First = 0xA1;
constexpr int Gb2312LastLead = 0xF7;
constexpr int Gb2312LastTrail = 0xFE;
constexpr int Gb2312Rows = Gb2312LastLead - Gb2312First + 1;
constexpr int Gb2312Columns = Gb2312LastTrail - Gb2312First + 1;

/// Each pair's character as the GBK converter decodes it, made at build time; 0 where the
/// pair is not one character.
extern const char16_t Gb2312Table[Gb2312Rows][Gb2312Columns];

/// The character of the pair `lead`, `trail`, or 0 where it is not a GB2312 character.
inline char16_t gb2312Character(unsigned char lead, unsigned char trail)
{
    if (lead < Gb2312First || lead > Gb2312LastLead || trail < Gb2312First || trail > Gb2312LastTrail)
        return 0;
    return Gb2312Table[lead - Gb2312First][trail - Gb2312First];
}
