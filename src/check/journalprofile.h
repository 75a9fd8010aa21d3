// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/targets.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

/// A length target of the part of a language's text under one heading ("Results").
struct HeadingTarget
{
    QString heading; ///< as printed, without its colon
    LengthTarget target;

    bool operator==(const HeadingTarget &) const = default;
};

/// How many key words a language takes, and what separates them when they are copied.
struct KeywordsRule
{
    int minimum = 0;   ///< 0: as many as the set's rule allows
    int maximum = 0;   ///< 0: the set's rule
    QString separator; ///< empty: the language's own

    bool operator==(const KeywordsRule &) const = default;
};

/// What a journal asks of one language of the abstract. A target whose maximum is 0 is not
/// given, and the set's own target holds.
struct LanguageRules
{
    LengthTarget length;
    QList<HeadingTarget> headings;
    KeywordsRule keywords;
    QString variant; ///< the spelling the journal wants, "en-GB"; empty: any

    bool operator==(const LanguageRules &) const = default;
};

/// How a structured abstract prints its headings.
enum class HeadingLayout : uint8_t {
    Paragraphs, ///< each heading bold, starting a paragraph of its own
    RunIn,      ///< one paragraph, each heading bold inline
};

/// A journal's rules for the abstract, or a template set's own targets.
struct JournalProfile
{
    QString name;
    QString source; ///< where the figures come from: an address or a standard, and the year
    std::array<LanguageRules, LanguageCount> languages;
    bool headingsCounted = true;   ///< whether the headings' words count toward the limits
    bool headingsRequired = false; ///< whether the abstract must be structured
    HeadingLayout layout = HeadingLayout::Paragraphs;

    /// Each language's length target.
    Targets targets() const;
    /// The key words allowed in `language`: the profile's, else 3 to 8.
    KeywordsRule keywordsOf(int language) const;

    bool operator==(const JournalProfile &) const = default;
};

/// A template set's targets as a profile: no name, the key words 3 to 8.
JournalProfile setProfile(const Targets &targets);

/// `journal` over `set`: what the journal leaves out of a language stays the set's.
JournalProfile appliedOver(const JournalProfile &journal, const JournalProfile &set);

/// A line of a profiles or targets file that was not understood.
using ProfileError = TargetsError;

/// What a profiles file holds.
struct ProfilesReading
{
    JournalProfile unnamed;         ///< the lines before any "profile" line, over the defaults
    QList<JournalProfile> profiles; ///< in the order of the file
    QList<ProfileError> errors;     ///< one for each line that was not understood
};

/// Which file the reader reads: a set's targets (no "profile" lines) or a profiles file
/// (every rule inside a "profile", each profile with its "source").
enum class ProfileFile : uint8_t { Targets, Profiles };

/// Reads a profiles file (UTF-8; the format is in the readme). Lines that are not
/// understood are reported and change nothing; a profile without a name, or a second one of
/// a name, is reported and left out.
ProfilesReading readProfiles(QByteArrayView bytes, ProfileFile kind = ProfileFile::Profiles,
                             const Targets &defaults = paperTargets());

/// The targets of the set in `folder` as a profile: its targets file when there is one,
/// else the paper defaults. A file that cannot be read (or is no regular file, which is
/// never opened) gives the defaults and one error on its line 0.
ProfilesReading readSetProfile(const QString &folder);

/// The name of the profiles file: shipped in the start directory, and the user's own in
/// the program's data folder.
inline constexpr char ProfilesFileName[] = "profiles.cfg";

/// A profiles file read from `name`, its errors worded "profiles.cfg:3: ..."; a missing file
/// has no profiles and no errors.
struct ProfilesOfFile
{
    QList<JournalProfile> profiles;
    QStringList errors;
};
ProfilesOfFile readProfilesFile(const QString &name);

/// Where the user's own profiles file is: in the program's data folder.
QString userProfilesFile();

/// The profiles shipped in `startDir` and the user's own, the user's taking the place of a
/// shipped one of the same name; the errors of both files.
ProfilesOfFile installedProfiles(const QString &startDir);

/// The profile named `name` in `profiles`, or none.
const JournalProfile *findProfile(const QList<JournalProfile> &profiles, const QString &name);
