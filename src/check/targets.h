// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/lengthcount.h"
#include "data/languagetable.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

/// What a length is counted in.
enum class CountUnit : uint8_t {
    Own,                          ///< the language's own: words, or 字 in Chinese and Japanese
    Words,                        ///< words as LibreOffice counts them
    Characters,                   ///< 字 as Word counts them, full-width punctuation included
    CharactersWithoutPunctuation, ///< 字 without the full-width punctuation
    PrintedCharacters,            ///< every character, spaces included (ГОСТ Р 7.0.99)
    CharactersWithoutSpaces,      ///< every character but spaces
};

/// A length target of one language: at most `maximum`, or about `maximum` (within 10 %
/// either way) when `about` is set, and at least `minimum` when that is above 0; counted in
/// `unit`. The same target serves a whole language and one heading's part of it.
struct LengthTarget
{
    int maximum = 0;
    int minimum = 0;
    bool about = false;
    CountUnit unit = CountUnit::Own;

    /// Whether a text of `count` meets the target.
    bool reached(int count) const;
    /// The length of `language`'s text of `counts` in the target's unit.
    int countOf(int language, const TextCounts &counts) const;

    bool operator==(const LengthTarget &) const = default;
};

using Targets = std::array<LengthTarget, LanguageCount>;

/// The name of a set's targets file in the set's folder.
inline constexpr char TargetsFileName[] = "targets.cfg";

/// Targets of a paper's abstract: fewer than 250 words (ISO 214), about 400 characters in
/// Chinese and Japanese (an informative abstract, GB/T 7713.2).
Targets paperTargets();
/// Targets of a thesis's abstract: fewer than 500 words (ISO 214), 1000 characters in
/// Chinese and Japanese (a common university rule).
Targets thesisTargets();

/// A line of a targets file that was not understood.
struct TargetsError
{
    int line = 0; ///< 1-based
    QString message;
};

struct TargetsReading
{
    Targets targets;            ///< the defaults with every valid line of the file applied
    QList<TargetsError> errors; ///< one for each line that was not understood
};

/// Reads a targets file: UTF-8 lines "<language file stem> [about] <figure> [<minimum>]
/// [<unit>]", at most the figure, or about it with "about"; blank lines and lines starting
/// with "#" ignored. Languages the file leaves out keep `defaults`; a line that is not
/// understood is reported and changes nothing. The file is read by the journal profiles'
/// reader (journalprofile.h), so a set's targets may say all that a profile says of a
/// language; a "profile" line is an error here.
TargetsReading readTargets(QByteArrayView bytes, const Targets &defaults = paperTargets());

/// The targets of the set in `folder`: its targets file when there is one, else the paper
/// defaults. A file that cannot be read (or is no regular file, which is never opened)
/// gives the defaults and one error on its line 0.
TargetsReading readTargetsOfSet(const QString &folder);

/// The targets of readTargetsOfSet(), without its errors.
Targets targetsOfSet(const QString &folder);

/// An error of the set's targets file as the library tool words it: "targets.cfg:3: ...".
QString targetsErrorText(const TargetsError &error);

/// The target in words: "at most 249", "200–300", "about 400".
QString describeTarget(const LengthTarget &target);

/// The unit that `target` counts `language` in: its own unit resolved.
CountUnit unitOf(const LengthTarget &target, int language);
/// The name of a unit in a message: "words", "characters", "printed characters".
QString unitName(CountUnit unit, int count);
/// The unit's name in the file formats: "words", "characters", "printed-characters"...;
/// CountUnit::Own has none.
QString unitKeyword(CountUnit unit);
