// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/linkedchoices.h"

#include "data/state.h"
#include "platform/core/settingsstore.h"
#include "wizard/answerform.h"

#include <QComboBox>

#include <vector>

namespace {

const QString SettingKey = QStringLiteral("wizard/linkedChoices");

/// The lists of the page's patterns in reading order, the primary language's (`first`
/// to `last` entries of actives) or the secondary language's.
std::vector<QComboBox *> listsOf(const AnswerForm &form, int first, int last)
{
    std::vector<QComboBox *> lists;
    for (int i = first; i <= last; ++i)
        if (form.actives[i].kind == anActive::List)
            lists.push_back(form.comboPool[form.actives[i].index]);
    return lists;
}

/// The list parallel to `picked`, or nullptr when `picked` has none.
QComboBox *parallelList(const AnswerForm &form, const QComboBox *picked)
{
    const std::vector<QComboBox *> primary = listsOf(form, 1, form.priActiveCount);
    const std::vector<QComboBox *> secondary = listsOf(form, form.priActiveCount + 1, form.activeCount);
    for (size_t k = 0; k < primary.size() && k < secondary.size(); ++k) {
        if (primary[k] == picked)
            return secondary[k];
        if (secondary[k] == picked)
            return primary[k];
    }
    return nullptr;
}

void follow(const AnswerForm &form, const QComboBox *picked, int index)
{
    if (!state.bilingual || !linkedChoicesEnabled())
        return;
    QComboBox *other = parallelList(form, picked);
    if (other && other->count() == picked->count())
        other->setCurrentIndex(index);
}

} // namespace

void linkChoices(AnswerForm &form)
{
    for (int i = 1; i <= ComboPoolSize; ++i) {
        QComboBox *list = form.comboPool[i];
        // A user's pick only: setCurrentIndex does not signal it, so links never echo.
        QObject::connect(list, &QComboBox::activated, list, [&form, list](int index) { follow(form, list, index); });
    }
}

bool linkedChoicesEnabled()
{
    return settingsStore().value(SettingKey, true).toBool();
}

void setLinkedChoicesEnabled(bool on)
{
    settingsStore().setValue(SettingKey, on);
}
