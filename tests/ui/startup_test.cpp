// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: list.lst read into the template-set list, the lists' first entries, the
// working state's folders, the main window's layout and menu; the windows that start-up
// leaves for their first use.
#include "app/mainform.h"
#include "app/windows.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "ui/windowsfixture.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string gbk(const char *utf8)
{
    return CodePage::fromUnicode(134, QString::fromUtf8(utf8)).bytes;
}

std::string manySets(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += "set" + std::to_string(i) + "\r\nSet " + std::to_string(i) + "\r\n";
    return bytes;
}

struct ListCase
{
    const char *name;
    std::optional<std::string> file; ///< nothing: no list.lst at all
    std::vector<std::pair<std::string, QString>> sets;
};

class SetList : public WindowsFixture, public testing::WithParamInterface<ListCase>
{
};

TEST_P(SetList, FillsTheTemplateSetListAndTheFolders)
{
    if (GetParam().file)
        writeFile(QStringLiteral("list.lst"), *GetParam().file);
    createWindows();

    const auto &expected = GetParam().sets;
    const auto *list = MainForm->findChild<QComboBox *>(QStringLiteral("cbTemplate"));
    ASSERT_EQ(list->count(), int(expected.size()));
    ASSERT_EQ(state.setCount, int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(state.setDirs[i], expected[i].first) << i;
        EXPECT_EQ(list->itemText(int(i)), expected[i].second) << i;
    }
    EXPECT_EQ(list->currentIndex(), expected.empty() ? -1 : 0);
    const std::string startDir = QFile::encodeName(QDir::currentPath()).toStdString();
    EXPECT_EQ(state.startDir, startDir);
    EXPECT_EQ(state.templatePath, startDir + "/" + (expected.empty() ? "" : expected[0].first) + "/");
}

INSTANTIATE_TEST_SUITE_P(
    Files, SetList,
    testing::Values(
        ListCase{"FourLines",
                 "sci\r\n" + gbk("科技论文") + "\r\nmed\r\n" + gbk("医学") + "\r\n",
                 {{"sci", QString::fromUtf8("科技论文")}, {"med", QString::fromUtf8("医学")}}},
        ListCase{"ThreeLines", "sci\r\nScience\r\nmed", {{"sci", QStringLiteral("Science")}, {"med", QString()}}},
        ListCase{"TrailingEmptyLine", "sci\r\nScience\r\n\r\n", {{"sci", QStringLiteral("Science")}, {"", QString()}}},
        ListCase{"LineFeedsAlone", "sci\nScience\nmed\nMedicine\n", {{"sci\nScience\nmed\nMedicine\n", QString()}}},
        ListCase{"CarriageReturnsAlone", "sci\rScience\r", {{"sci", QStringLiteral("Science")}}},
        ListCase{"CtrlZEndsTheFile",
                 std::string("sci\r\nScience\r\n\x1A"
                             "med\r\nMedicine\r\n"),
                 {{"sci", QStringLiteral("Science")}}},
        ListCase{"BlanksKept", " a b \r\n  Set  \r\n", {{" a b ", QStringLiteral("  Set  ")}}},
        ListCase{"EmptyFile", "", {}}, ListCase{"MissingFile", std::nullopt, {}}),
    [](const testing::TestParamInfo<ListCase> &info) { return std::string(info.param.name); });

class StartUp : public WindowsFixture
{
};

TEST_F(StartUp, KeepsTheFirst256Sets)
{
    writeFile(QStringLiteral("list.lst"), manySets(300));
    createWindows();
    EXPECT_EQ(state.setCount, 256);
    EXPECT_EQ(state.setDirs[255], "set255");
    const auto *list = MainForm->findChild<QComboBox *>(QStringLiteral("cbTemplate"));
    ASSERT_EQ(list->count(), 256);
    EXPECT_EQ(list->itemText(255), QStringLiteral("Set 255"));
}

TEST_F(StartUp, CreatesTheMainWindowAndTheAboutBoxHiddenWithClearedAnswers)
{
    state.records[5].choice = 3;
    state.records[16].blanks[32] = "left over";
    state.records[1].combos[10] = 2;
    state.priInsert[2] = "insertion";
    state.secInsert[16] = "insertion";
    createWindows();

    for (QWidget *window : std::initializer_list<QWidget *>{MainForm, AboutBox}) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible());
    }
    // The wizard, the readme viewer and the insertion editor wait for their first use.
    EXPECT_EQ(Generator, nullptr);
    EXPECT_EQ(Readme, nullptr);
    EXPECT_EQ(Insertion, nullptr);
    EXPECT_EQ(state.records, decltype(state.records){});
    EXPECT_EQ(state.priInsert, decltype(state.priInsert){});
    EXPECT_EQ(state.secInsert, decltype(state.secInsert){});
    EXPECT_TRUE(state.saved);
    EXPECT_FALSE(state.bilingual);
    EXPECT_EQ(MainForm->statusText(), QString());
    EXPECT_EQ(MainForm->windowTitle(), QString::fromUtf8("撰灵 - Abstractix"));
    EXPECT_EQ(MainForm->geometry(), QRect(170, 128, 610, 376));
}

TEST_F(StartUp, SelectsOneLanguageModeAndChineseTwice)
{
    createWindows();
    const QStringList languages = {QString::fromUtf8("汉语(Chinese)"),    QString::fromUtf8("英语(English)"),
                                   QString::fromUtf8("法语(French)"),     QString::fromUtf8("德语(German)"),
                                   QString::fromUtf8("日本语(Japanese)"), QString::fromUtf8("俄语(Russian)"),
                                   QString::fromUtf8("西班牙语(Spanish)")};
    auto itemsOf = [](const QComboBox *list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    };
    const auto *mode = MainForm->findChild<QComboBox *>(QStringLiteral("cbLanguage"));
    EXPECT_EQ(itemsOf(mode), QStringList({QString::fromUtf8("单语种"), QString::fromUtf8("双语种")}));
    EXPECT_EQ(mode->currentIndex(), 0);
    for (const QComboBox *list : {MainForm->primaryList(), MainForm->secondaryList()}) {
        EXPECT_EQ(itemsOf(list), languages);
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_TRUE(MainForm->primaryList()->isEnabled());
    EXPECT_FALSE(MainForm->secondaryList()->isEnabled());
    EXPECT_FALSE(MainForm->findChild<QLabel *>(QStringLiteral("lbSecondary"))->isEnabled());
    EXPECT_EQ(MainForm->findChild<QLabel *>(QStringLiteral("lbPrimary"))->text(), QString::fromUtf8(" 主要语种 "));
    EXPECT_EQ(MainForm->findChild<QLabel *>(QStringLiteral("lbSecondary"))->text(), QString::fromUtf8(" 次要语种 "));
    EXPECT_EQ(MainForm->primaryList()->toolTip(), QStringLiteral("Primary Language"));
    EXPECT_EQ(MainForm->secondaryList()->toolTip(), QStringLiteral("Secondary Language"));
}

TEST_F(StartUp, EditorIsEmptyWithArialAsItsDefaultAttributes)
{
    createWindows();
    RichLineEditor *editor = MainForm->editor();
    EXPECT_EQ(editor->lineCount(), 0);
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_FALSE(editor->document()->isUndoAvailable());
    EXPECT_EQ(editor->attributes().face, QStringLiteral("Arial"));
    EXPECT_EQ(editor->attributes().pointSize, 10);
    EXPECT_EQ(editor->attributes().charset, 0);
    EXPECT_EQ(editor->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(editor->font().pointSize(), 8);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::WidgetWidth);
}

/// The main window up on one template set whose Chinese library (the language that
/// start-up picks) holds two questions.
class FirstUse : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        writeFile(QStringLiteral("list.lst"), "set\r\nTest set\r\n");
        writeLibrary(QStringLiteral("set"), "chinese", GB2312_CHARSET,
                     {"Test-ZH", "Question 1 主题?", "Choice 1 本文描述了…。", "Question 2 关键词", "Choice 1 …"});
        writeFile(QStringLiteral("readme.rtf"), "Guide");
        createWindows();
        showMainWindow();
    }

    static void trigger(const char *action) { MainForm->findChild<QAction *>(QString::fromLatin1(action))->trigger(); }
};

TEST_F(FirstUse, CommandsThatStartNoWizardDoNotCreateIt)
{
    // Open template cancelled in its dialog, and New abstract on a language without a
    // library, both ask only whether a wizard is on the screen.
    trigger("New2");
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Open).size(), 1u);
    const int french = 2; // the set has no library for it
    MainForm->pickLanguages(false, french, 0);
    trigger("New1");
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical).size(), 1u);
    EXPECT_EQ(Generator, nullptr);
    EXPECT_EQ(Insertion, nullptr);
    EXPECT_EQ(Readme, nullptr);
}

TEST_F(FirstUse, EachWindowIsCreatedByItsFirstUseAndKeptForTheNext)
{
    trigger("ReadmeFile1");
    ASSERT_NE(Readme, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Readme));
    EXPECT_EQ(Generator, nullptr);
    TReadme *const readme = Readme;
    Readme->close();
    trigger("ReadmeFile1");
    EXPECT_EQ(Readme, readme);
    EXPECT_TRUE(Readme->isVisible());

    QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnNew")), Qt::LeftButton);
    ASSERT_NE(Generator, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    // The insertion editor comes with the wizard, so that the main window can give its
    // editors their spelling marks; it is shown on its first use.
    ASSERT_NE(Insertion, nullptr);
    EXPECT_FALSE(Insertion->isVisible());
    // It works on the main window's controls: they are locked while it is shown and
    // Next writes the abstract into the main window's editor.
    EXPECT_FALSE(MainForm->primaryList()->isEnabled());
    const TGenerator *const wizard = Generator;

    QTest::mouseClick(controlOf<QPushButton>(Generator, "btInsert"), Qt::LeftButton);
    ASSERT_NE(Insertion, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Insertion));
    const TInsertion *const insertion = Insertion;
    Insertion->close();
    QTest::mouseClick(controlOf<QPushButton>(Generator, "btInsert"), Qt::LeftButton);
    EXPECT_EQ(Insertion, insertion);
    EXPECT_TRUE(Insertion->isVisible());
    Insertion->close();

    QTest::mouseClick(controlOf<QPushButton>(Generator, "btNext"), Qt::LeftButton);
    EXPECT_TRUE(MainForm->editor()->toPlainText().contains(QString::fromUtf8("本文描述了")))
        << MainForm->editor()->toPlainText().toStdString();
    QTest::mouseClick(controlOf<QPushButton>(Generator, "btNext"), Qt::LeftButton);
    EXPECT_FALSE(Generator->isVisible());
    EXPECT_TRUE(MainForm->primaryList()->isEnabled());
    trigger("New1");
    EXPECT_EQ(Generator, wizard);
    EXPECT_TRUE(Generator->isVisible());

    // Closing the main window alone ends the program, whatever else is on the screen.
    for (const QWidget *window : std::initializer_list<const QWidget *>{Generator, Readme, Insertion})
        EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << window->metaObject()->className();
}

TEST_F(FirstUse, DestroyingTheWindowsClearsAllFivePointers)
{
    const auto expectCleared = [](const char *when) {
        for (const QWidget *window :
             std::initializer_list<const QWidget *>{MainForm, Generator, AboutBox, Readme, Insertion})
            EXPECT_EQ(window, nullptr) << when;
    };
    ::destroyWindows();
    expectCleared("before any first use");

    createWindows();
    showMainWindow();
    trigger("ReadmeFile1");
    trigger("New1");
    QTest::mouseClick(controlOf<QPushButton>(Generator, "btInsert"), Qt::LeftButton);
    ASSERT_NE(Insertion, nullptr);
    ::destroyWindows();
    expectCleared("after all five were used");
}

struct ToolBarCase
{
    const char *name;
    int x;
    int width;
    const char *hint;
};

TEST_F(StartUp, LaysOutTheToolBarSideBySide)
{
    createWindows();
    showMainWindow();
    const auto *toolBar = MainForm->findChild<QWidget *>(QStringLiteral("ToolBar1"));
    EXPECT_EQ(toolBar->height(), 28);
    EXPECT_EQ(toolBar->y(), 0);
    const ToolBarCase controls[] = {
        {"btnNew", 4, 23, "新建(New)"},
        {"btnSave", 27, 23, "保存(Save)"},
        {"btnCopy", 50, 23, "复制(Copy)"},
        {"btnPrint", 73, 23, "打印(Print)"},
        {"Space1", 96, 6, ""},
        {"Bevel1", 102, 2, ""},
        {"Space2", 104, 6, ""},
        {"cbTemplate", 110, 83, ""},
        {"cbLanguage", 193, 64, ""},
        {"lbPrimary", 257, 60, ""},
        {"cbPrimary", 317, 119, "Primary Language"},
        {"lbSecondary", 436, 60, ""},
        {"cbSecondary", 496, 121, "Secondary Language"},
        {"checkButton", 623, 23, "检查(Check)"},
    };
    for (const ToolBarCase &control : controls) {
        const auto *widget = toolBar->findChild<QWidget *>(QString::fromUtf8(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->x(), control.x) << control.name;
        EXPECT_EQ(widget->y(), 2) << control.name;
        EXPECT_EQ(widget->width(), control.width) << control.name;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(control.hint)) << control.name;
    }
    for (const char *name : {"btnNew", "btnSave", "btnCopy", "btnPrint", "checkButton"}) {
        const auto *button = toolBar->findChild<QToolButton *>(QString::fromUtf8(name));
        EXPECT_EQ(button->size(), QSize(23, 23)) << name;
        EXPECT_TRUE(button->autoRaise()) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
    EXPECT_EQ(toolBar->findChild<QWidget *>(QStringLiteral("Bevel1"))->height(), 20);
}

TEST_F(StartUp, FocusGoesFromTheEditorToTheEnabledLists)
{
    createWindows();
    showMainWindow();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    auto tabOrder = [] {
        MainForm->editor()->setFocus();
        QStringList order = {QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order.join(QLatin1Char(' '));
    };
    EXPECT_EQ(tabOrder(), QStringLiteral("Editor cbLanguage cbPrimary cbTemplate Editor cbLanguage"));
    MainForm->secondaryList()->setEnabled(true);
    EXPECT_EQ(tabOrder(), QStringLiteral("Editor cbLanguage cbPrimary cbSecondary cbTemplate Editor"));
}

struct MenuItemCase
{
    const char *name;
    const char *caption;
    const char *shortcut;
    bool picture;
};

TEST_F(StartUp, BuildsTheMenuBar)
{
    createWindows();
    const auto *menuBar = MainForm->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    QStringList menus;
    for (const QAction *action : menuBar->actions())
        menus << action->menu()->objectName() + QLatin1Char('=') + action->text();
    EXPECT_EQ(menus, QStringList({QString::fromUtf8("File1=文件(&File)"), QString::fromUtf8("Edit1=编辑(&Edit)"),
                                  QString::fromUtf8("Help1=关于(&About)")}));

    auto itemsOf = [](const char *menu) {
        QStringList names;
        for (const QAction *action : MainForm->findChild<QMenu *>(QString::fromUtf8(menu))->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return names;
    };
    EXPECT_EQ(itemsOf("File1").join(QLatin1Char(' ')),
              QStringLiteral("New1 Modifyabstract1 openAbstractAction New2 N6 - Saveas1 Print1 - Exit1"));
    EXPECT_EQ(itemsOf("Edit1").join(QLatin1Char(' ')),
              QStringLiteral("Undo1 - Clear1 Copy1 N3 copyLatexAction copyMarkdownAction - checkAction tidyAction - "
                             "linkedChoicesAction"));
    EXPECT_EQ(itemsOf("Help1").join(QLatin1Char(' ')), QStringLiteral("ReadmeFile1 - AboutZAVRO1"));

    const MenuItemCase items[] = {
        {"New1", "新建摘要(&New abstract)", "Ctrl+N", true},
        {"Modifyabstract1", "修改摘要(&Modify abstract)", "", false},
        {"openAbstractAction", "打开摘要(Open abstract)…", "Ctrl+Shift+O", false},
        {"New2", "打开模板(&Open template)", "Ctrl+O", true},
        {"N6", "保存模板(Sa&ve template)...", "", false},
        {"Saveas1", "保存摘要(&Save as...)", "Ctrl+S", true},
        {"Print1", "打印(&Print)", "Ctrl+P", true},
        {"Exit1", "退出(E&xit)", "", false},
        {"Undo1", "撤消(&Undo)", "Ctrl+Z", true},
        {"Clear1", "清除(&Clear)", "", true},
        {"Copy1", "复制(&Copy)", "Ctrl+C", true},
        {"N3", "粘贴(&Paste)", "Ctrl+V", true},
        {"ReadmeFile1", "系统说明(&Readme File)", "", true},
        {"AboutZAVRO1", "关于撰灵(&About ZAVRO...)", "", false},
        {"copyLatexAction", "复制为LaTeX(Copy as &LaTeX)", "", false},
        {"copyMarkdownAction", "复制为Markdown(Copy as &Markdown)", "", false},
        {"checkAction", "检查摘要(&Check abstract)", "F7", true},
        {"tidyAction", "整理摘要(&Tidy abstract)", "", false},
        {"linkedChoicesAction", "联动选择(&Linked choices)", "", false},
    };
    for (const MenuItemCase &item : items) {
        const auto *action = MainForm->findChild<QAction *>(QString::fromUtf8(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(item.shortcut))) << item.name;
        EXPECT_EQ(!action->icon().isNull(), item.picture) << item.name;
    }
}

} // namespace
