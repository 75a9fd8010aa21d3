// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/spellchecker.h"

#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

/// Loads the dictionaries of `languages` into the program's spell checker and waits until
/// they are ready; the user's word lists are kept out of the way. The test fails where a
/// dictionary is not installed.
inline void loadDictionaries(std::initializer_list<int> languages)
{
    QStandardPaths::setTestModeEnabled(true);
    for (int language : languages) {
        SpellChecker::instance().load(language);
        QTRY_VERIFY_WITH_TIMEOUT(SpellChecker::instance().status(language) != SpellChecker::Status::Loading, 30000);
        ASSERT_EQ(SpellChecker::instance().status(language), SpellChecker::Status::Ready) << language;
    }
}
