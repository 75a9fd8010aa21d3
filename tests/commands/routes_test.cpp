// SPDX-License-Identifier: GPL-3.0-or-later
// Every command is reached from its menu item, its tool-bar button and its shortcut.
#include "app/mainform.h"
#include "commands/commandsfixture.h"

#include <QAction>
#include <QToolButton>

#include <functional>

namespace {

enum class Effect { Wizard, OpenTemplate, SaveAbstract, SaveTemplate, Print };

struct RouteCase
{
    const char *name;
    std::function<void()> trigger;
    Effect effect;
};

std::function<void()> menu(const char *action)
{
    return [action] { MainForm->findChild<QAction *>(QString::fromLatin1(action))->trigger(); };
}

std::function<void()> button(const char *name)
{
    return [name] { QTest::mouseClick(MainForm->findChild<QToolButton *>(QString::fromLatin1(name)), Qt::LeftButton); };
}

std::function<void()> shortcut(Qt::Key key)
{
    return [key] { QTest::keyClick(MainForm->editor(), key, Qt::ControlModifier); };
}

class Route : public CommandsFixture, public testing::WithParamInterface<RouteCase>
{
};

TEST_P(Route, RunsTheCommand)
{
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    MainForm->editor()->setFocus();
    GetParam().trigger();

    const Effect effect = GetParam().effect;
    const auto saves = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save);
    const QString saveFilter = saves.size() == 1 ? saves[0].setup.filter : QString();
    EXPECT_EQ(isShown(Generator), effect == Effect::Wizard);
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open).size(), effect == Effect::OpenTemplate ? 1u : 0u);
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Print).size(), effect == Effect::Print ? 1u : 0u);
    EXPECT_EQ(saveFilter.contains(QStringLiteral("*.doc")), effect == Effect::SaveAbstract);
    EXPECT_EQ(saveFilter.contains(QStringLiteral("*.ini")), effect == Effect::SaveTemplate);
    EXPECT_TRUE(errors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, Route,
                         testing::Values(RouteCase{"NewMenu", menu("New1"), Effect::Wizard},
                                         RouteCase{"NewButton", button("btnNew"), Effect::Wizard},
                                         RouteCase{"NewShortcut", shortcut(Qt::Key_N), Effect::Wizard},
                                         RouteCase{"ModifyMenu", menu("Modifyabstract1"), Effect::Wizard},
                                         RouteCase{"OpenTemplateMenu", menu("New2"), Effect::OpenTemplate},
                                         RouteCase{"OpenTemplateShortcut", shortcut(Qt::Key_O), Effect::OpenTemplate},
                                         RouteCase{"SaveTemplateMenu", menu("N6"), Effect::SaveTemplate},
                                         RouteCase{"SaveMenu", menu("Saveas1"), Effect::SaveAbstract},
                                         RouteCase{"SaveButton", button("btnSave"), Effect::SaveAbstract},
                                         RouteCase{"SaveShortcut", shortcut(Qt::Key_S), Effect::SaveAbstract},
                                         RouteCase{"PrintMenu", menu("Print1"), Effect::Print},
                                         RouteCase{"PrintButton", button("btnPrint"), Effect::Print},
                                         RouteCase{"PrintShortcut", shortcut(Qt::Key_P), Effect::Print}),
                         [](const testing::TestParamInfo<RouteCase> &info) { return std::string(info.param.name); });

} // namespace
