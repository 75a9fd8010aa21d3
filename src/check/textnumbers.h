// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// What a number in a text stands for, which decides what it may be matched with.
enum class NumberKind {
    Count,      ///< an integer or a decimal: 120, 0.83, 2 347
    Percent,    ///< 95%, 12,5 %
    Year,       ///< 2019 where the text says it is a year: "in 2019", 2019年, 2019 г.
    PValue,     ///< P<0.05, p = 0,03
    Ratio,      ///< 1:3, 1∶1
    Fraction,   ///< 1/3
    Ordinal,    ///< 1st, 第3, 2e, 3-й, 1.º: not compared
    Enumerator, ///< (1), （2）: a list's numbering, not compared
    Word,       ///< a number word, "three", 三, drei: matches its digits, never missed
};

/// One number of a text, with where it is written.
struct TextNumber
{
    NumberKind kind = NumberKind::Count;
    double value = 0;       ///< the number without its sign; a ratio's or fraction's first
    double second = 0;      ///< a ratio's or fraction's second number
    QChar comparator;       ///< of a P value: < ≤ = ≥ >
    qsizetype position = 0; ///< in the text
    qsizetype length = 0;

    bool operator==(const TextNumber &) const = default;
};

/// The numbers of `text`, written in the notation of `language` (a row of the language
/// table): its decimal sign and its group separators from the language's style sheet, so
/// that French "2,347" is a decimal and German "2.347" is 2347. Ranges ("1.21–2.17",
/// "1,21 à 2,17", "от 1,21 до 2,17") give both ends, a per cent sign or a year on one end
/// going for both. Digits inside names ("COVID-19", "H1N1") are passed over.
QList<TextNumber> numbersIn(QStringView text, int language);

/// Whether `a` and `b` say the same: the same kind (a number word and a count agreeing)
/// and the same value, whatever the notation.
bool sameNumber(const TextNumber &a, const TextNumber &b);

/// Whether a number of `kind` is compared between two languages at all.
bool isCompared(NumberKind kind);
