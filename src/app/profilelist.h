// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/journalprofile.h"

#include <QComboBox>

/// The check panel's choice of journal profile: first the set's own targets, then the
/// shipped profiles and the user's own by name. The choice is remembered between runs.
class ProfileList final : public QComboBox
{
    Q_OBJECT

public:
    /// Offers the profiles installed in `startDir` and the user's data folder.
    explicit ProfileList(const QString &startDir, QWidget *parent = nullptr);

    /// The chosen profile; none for the set's own targets.
    const JournalProfile *chosen() const;
    /// The lines of the profiles files that could not be read ("profiles.cfg:3: ...").
    const QStringList &errors() const { return m_errors; }
    /// Chooses the profile named `name`, or the set's targets when there is none of it.
    void choose(const QString &name);

signals:
    /// Another profile has been chosen.
    void profileChanged();

private:
    void remember();

    QList<JournalProfile> m_profiles;
    QStringList m_errors;
};
