// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/state.h"
#include "spelling/librarywords.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryWords, TakesTheWordsOfQuestionsSamplesAndPatternsInTheirCodePage)
{
    aTemplate library;
    aQuestion &question = library.questions[++library.count];
    question.text = "Welche Methode?";
    question.samples[++question.sampleCount] = "CrackNet wurde gepr\xfc"
                                               "ft.";
    question.choices[++question.choiceCount] = "( Wir / Sie ) haben ... best\xe4tigt .";
    // Text beyond the counts, left from an earlier library, is not the library's.
    question.choices[3] = "Leftover";
    QStringList words = libraryWords(library, 3);
    words.sort();
    EXPECT_EQ(words, (QStringList{QStringLiteral("CrackNet"), QStringLiteral("Methode"), QStringLiteral("Sie"),
                                  QStringLiteral("Welche"), QStringLiteral("Wir"), QString::fromUtf8("bestätigt"),
                                  QString::fromUtf8("geprüft"), QStringLiteral("haben"), QStringLiteral("wurde")}));
}

} // namespace
