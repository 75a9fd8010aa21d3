// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/profilelist.h"

#include "platform/core/settingsstore.h"

namespace {
const QString ProfileKey = QStringLiteral("check/profile");
}

ProfileList::ProfileList(const QString &startDir, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("profileList"));
    setAccessibleName(QString::fromUtf8("期刊要求(Journal profile)"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    const ProfilesOfFile installed = installedProfiles(startDir);
    m_profiles = installed.profiles;
    m_errors = installed.errors;
    addItem(QString::fromUtf8("本模板的目标(The set's targets)"));
    for (const JournalProfile &profile : m_profiles) {
        addItem(profile.name);
        QStringList tip{profile.source};
        for (int language = 0; language < LanguageCount; ++language)
            if (!profile.languages[language].variant.isEmpty())
                tip += QString::fromUtf8("拼写(Spelling): %1").arg(profile.languages[language].variant);
        setItemData(count() - 1, tip.join(u'\n'), Qt::ToolTipRole);
    }
    choose(settingsStore().value(ProfileKey).toString());
    connect(this, &QComboBox::activated, this, [this] {
        remember();
        emit profileChanged();
    });
}

const JournalProfile *ProfileList::chosen() const
{
    const int index = currentIndex() - 1;
    return index >= 0 && index < m_profiles.size() ? &m_profiles[index] : nullptr;
}

void ProfileList::choose(const QString &name)
{
    const JournalProfile *profile = name.isEmpty() ? nullptr : findProfile(m_profiles, name);
    const int index = profile ? int(profile - m_profiles.constData()) + 1 : 0;
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    emit profileChanged();
}

void ProfileList::remember()
{
    const JournalProfile *profile = chosen();
    settingsStore().setValue(ProfileKey, profile ? profile->name : QString());
    // The wizard sets the headings of its next rewrite as the profile prints them.
    const bool runIn = profile && profile->layout == HeadingLayout::RunIn;
    settingsStore().setValue(QStringLiteral("check/headingLayout"),
                             runIn ? QStringLiteral("run-in") : QStringLiteral("paragraphs"));
}
