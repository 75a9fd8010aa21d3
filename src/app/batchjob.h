// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// A batch run: a custom template turned into an abstract without a person at the
/// windows.
struct BatchJob
{
    QString answers;    ///< the custom template file
    QString set;        ///< the template set's folder, as list.lst names it
    QString primary;    ///< a language's file stem, e.g. "english"
    QString secondary;  ///< a language's file stem; empty in one-language mode
    QString output;     ///< the abstract's file, of the type its extension names; may be empty with `check`
    bool check = false; ///< print the check of the abstract
    bool tidy = false;  ///< tidy the abstract before saving it
    QString language{}; ///< a language's file stem: a .txt output holds that language alone
    QString profile{};  ///< the journal profile that the check follows; empty: the set's targets
};
