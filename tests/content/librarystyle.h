// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <string_view>

/// One departure of a library source from its language's style sheet or from a known
/// good shape of a pattern.
struct ContentFinding
{
    QString library; ///< "review/russian"
    int line = 0;
    int question = 0;
    QString place; ///< "Q" for the question, "S2" for its second sample, "P3" for its third pattern
    QString rule;
    QString message;

    /// "review/russian 3 P2 register": what a list of tolerated findings names.
    QString key() const;
    /// "review/russian:14: Q3 P2: register: ...".
    QString describe() const;
};

/// Reads a library source (UTF-8, as in templates/) of `language` and reports every line
/// that departs from the language's sheet: the sheet's text rules on questions, samples and
/// patterns, the key-words separator in the last question's samples, and a question whose
/// every pattern opens with a form the sheet wants an alternative to.
QList<ContentFinding> checkLibraryStyle(const QString &library, int language, std::string_view utf8);

/// The shapes of the library's patterns that fixed words cannot get right (a German head
/// noun before a blank, a singular verb after a subject blank, two blanks side by side, a
/// list whose items govern different cases or moods, French "Cet" before a consonant).
QList<ContentFinding> checkPatternShapes(const QString &library, int language, std::string_view utf8);
