// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at work: the language-mode and template-set lists and the wheel over
// them, the saved flag and its status text, the close question and the menu's shortcuts
// in the editor.
#include "app/mainform.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "dialogs/readme.h"
#include "platform/widgets/richlineeditor.h"
#include "support/wheel.h"
#include "ui/windowsfixture.h"
#include "wizard/generator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

const QString NotSaved = QString::fromUtf8("文件尚未保存。| File not yet saved.");

class MainWindow : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        writeFile(QStringLiteral("list.lst"), "sci\r\nScience\r\nmed\r\nMedicine\r\n");
        createWindows();
        showMainWindow();
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }

    template <typename T = QWidget> static T *control(const char *name)
    {
        return MainForm->findChild<T *>(QString::fromUtf8(name));
    }
};

using Pick = void (*)(QComboBox *, int);

struct PickCase
{
    const char *name;
    Pick pick;
};

class ListPick : public MainWindow, public testing::WithParamInterface<PickCase>
{
};

/// A pick through the main window's own methods, as batch mode makes it.
void pickThroughTheWindow(QComboBox *list, int index)
{
    if (list->objectName() == QLatin1String("cbTemplate"))
        MainForm->pickTemplateSet(index);
    else
        MainForm->pickLanguages(index == 1, MainForm->primaryList()->currentIndex(),
                                MainForm->secondaryList()->currentIndex());
}

TEST_P(ListPick, LanguageModeEnablesTheSecondaryLanguage)
{
    auto *mode = control<QComboBox>("cbLanguage");
    auto *secondary = control<QComboBox>("cbSecondary");
    auto *secondaryLabel = control<QLabel>("lbSecondary");
    MainForm->primaryList()->setCurrentIndex(3);

    GetParam().pick(mode, 1);
    EXPECT_TRUE(state.bilingual);
    EXPECT_TRUE(secondary->isEnabled());
    EXPECT_TRUE(secondaryLabel->isEnabled());
    EXPECT_EQ(MainForm->primaryList()->currentIndex(), 3);
    EXPECT_EQ(secondary->currentIndex(), 0);

    GetParam().pick(mode, 0);
    EXPECT_FALSE(state.bilingual);
    EXPECT_FALSE(secondary->isEnabled());
    EXPECT_FALSE(secondaryLabel->isEnabled());
    EXPECT_EQ(MainForm->primaryList()->currentIndex(), 3);
}

TEST_P(ListPick, TemplateSetChoosesTheTemplatePath)
{
    const std::string startDir = QFile::encodeName(QDir::currentPath()).toStdString();
    GetParam().pick(control<QComboBox>("cbTemplate"), 1);
    EXPECT_EQ(state.templatePath, startDir + "/med/");
    GetParam().pick(control<QComboBox>("cbTemplate"), 0);
    EXPECT_EQ(state.templatePath, startDir + "/sci/");
}

INSTANTIATE_TEST_SUITE_P(Picks, ListPick,
                         testing::Values(PickCase{"Mouse", &pickWithMouse}, PickCase{"Keyboard", &pickWithKeyboard},
                                         PickCase{"Window", &pickThroughTheWindow}),
                         [](const testing::TestParamInfo<PickCase> &info) { return std::string(info.param.name); });

/// The lists change by the mouse wheel only while they have the keyboard focus: a wheel
/// turned on the way past them changes no template set or language.
class ListWheel : public MainWindow, public testing::WithParamInterface<const char *>
{
};

TEST_P(ListWheel, WheelWithoutFocusChangesNothingAndWithFocusPicks)
{
    auto *list = controlOf<QComboBox>(MainForm, GetParam());
    list->setEnabled(true); // the secondary list is enabled in two-language mode only
    list->setCurrentIndex(0);
    controlOf<QWidget>(MainForm, "Editor")->setFocus();

    turnWheelDown(list);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(list->hasFocus());

    list->setFocus();
    turnWheelDown(list);
    EXPECT_EQ(list->currentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListWheel, testing::Values("cbTemplate", "cbLanguage", "cbPrimary", "cbSecondary"));

TEST_F(MainWindow, SelectingFromCodeIsNoPick)
{
    control<QComboBox>("cbLanguage")->setCurrentIndex(1);
    control<QComboBox>("cbTemplate")->setCurrentIndex(1);
    EXPECT_FALSE(state.bilingual);
    EXPECT_FALSE(control("cbSecondary")->isEnabled());
    EXPECT_EQ(state.templatePath.substr(state.templatePath.size() - 5), "/sci/");
}

TEST_F(MainWindow, TheSecondaryListRefusesThePrimaryLanguage)
{
    constexpr int Chinese = 0, English = 1, Russian = 5;
    MainForm->pickLanguages(true, English, Chinese);
    auto *secondary = control<QComboBox>("cbSecondary");
    auto *rows = qobject_cast<QStandardItemModel *>(secondary->model());
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), LanguageCount) << "the rows keep their places";
    for (int row = 0; row < LanguageCount; ++row)
        EXPECT_EQ(rows->item(row)->isEnabled(), row != English) << row;
    // Choosing the secondary's language as the primary moves the secondary off it.
    control<QComboBox>("cbPrimary")->setCurrentIndex(Chinese);
    EXPECT_NE(secondary->currentIndex(), Chinese);
    EXPECT_FALSE(rows->item(Chinese)->isEnabled());
    EXPECT_TRUE(rows->item(English)->isEnabled());
    // From code, the same language twice starts no wizard.
    MainForm->pickLanguages(true, Russian, Russian);
    MainForm->New1Click();
    EXPECT_FALSE(Generator && Generator->isVisible());
}

struct EditCase
{
    const char *name;
    std::function<void()> prepare; ///< runs before the abstract counts as saved
    std::function<void()> edit;
};

class EditorChange : public MainWindow, public testing::WithParamInterface<EditCase>
{
};

TEST_P(EditorChange, MarksTheAbstractUnsaved)
{
    MainForm->editor()->setFocus();
    GetParam().prepare();
    state.saved = true;
    MainForm->setStatusText(QString());

    GetParam().edit();
    EXPECT_FALSE(state.saved);
    EXPECT_EQ(MainForm->statusText(), NotSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditorChange,
    testing::Values(EditCase{"Typing", [] {}, [] { QTest::keyClicks(MainForm->editor(), QStringLiteral("Abstract")); }},
                    EditCase{"WizardWritesALine", [] {}, [] { MainForm->editor()->addLine("Background."); }},
                    EditCase{"Clear", [] { MainForm->editor()->addLine("Background."); },
                             [] { MainForm->Clear1Click(); }},
                    EditCase{"Paste", [] { QApplication::clipboard()->setText(QStringLiteral("pasted")); },
                             [] { MainForm->N3Click(); }},
                    EditCase{"Undo", [] { QTest::keyClicks(MainForm->editor(), QStringLiteral("typed")); },
                             [] { MainForm->Undo1Click(); }}),
    [](const testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

TEST_F(MainWindow, CopyingChangesNothing)
{
    MainForm->editor()->addLine("Background.");
    state.saved = true;
    MainForm->setStatusText(QString());
    MainForm->Copy1Click();
    EXPECT_TRUE(state.saved);
    EXPECT_EQ(MainForm->statusText(), QString());
}

/// What the save dialog of Save answers, when the question reaches it.
enum class SaveDialog { NotShown, Cancelled, GoodName, UnwritableName };

struct CloseCase
{
    const char *name;
    bool edited;
    QMessageBox::StandardButton answer;
    SaveDialog saveDialog;
    bool closes;
};

class CloseQuery : public MainWindow, public testing::WithParamInterface<CloseCase>
{
};

TEST_P(CloseQuery, OffersToSaveAnUnsavedAbstractBeforeItIsLost)
{
    const CloseCase &param = GetParam();
    int round = 0;
    for (const auto &close :
         std::vector<std::function<void()>>{[] { MainForm->close(); }, [] { MainForm->Exit1Click(); }}) {
        if (!MainForm->isVisible())
            showMainWindow();
        state.saved = true;
        if (param.edited)
            QTest::keyClicks(MainForm->editor(), QStringLiteral("x"));
        m_dialogs.clearCalls();
        m_dialogs.queueAnswer(param.answer);
        const QString saveAs = param.saveDialog == SaveDialog::UnwritableName
                                   ? path(QStringLiteral("no such folder/abstract.doc"))
                                   : path(QStringLiteral("abstract%1.doc").arg(++round));
        if (param.saveDialog != SaveDialog::Cancelled)
            m_dialogs.queueSave(saveAs);

        close();

        const auto questions = m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Ask);
        ASSERT_EQ(questions.size(), param.edited ? 1u : 0u);
        if (param.edited) {
            const Question &question = questions[0].question;
            EXPECT_EQ(question.title, QString::fromUtf8("退出(Exit)"));
            EXPECT_EQ(question.text, QString::fromUtf8("文件尚未存盘。退出前要保存摘要吗?\rFile not yet saved. "
                                                       "Save the abstract before you exit?"));
            ASSERT_EQ(question.buttons.size(), 3u);
            EXPECT_EQ(question.buttons[0].first, QMessageBox::Save);
            EXPECT_EQ(question.buttons[0].second, QString::fromUtf8("保存(&Save)"));
            EXPECT_EQ(question.buttons[1].first, QMessageBox::Discard);
            EXPECT_EQ(question.buttons[2].first, QMessageBox::Cancel);
            // Enter saves; only a deliberate choice discards.
            EXPECT_EQ(question.defaultButton, QMessageBox::Save);
            EXPECT_EQ(question.escapeButton, QMessageBox::Cancel);
        }
        const bool saveShown = param.saveDialog != SaveDialog::NotShown;
        EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Save).size(), saveShown ? 1u : 0u);
        EXPECT_EQ(QFile::exists(saveAs), param.saveDialog == SaveDialog::GoodName);
        EXPECT_EQ(MainForm->isVisible(), !param.closes);
        EXPECT_EQ(MainForm->editor()->lineCount() > 0, param.edited);
        m_dialogs.clearAnswers();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuery,
    testing::Values(CloseCase{"Saved", false, QMessageBox::Cancel, SaveDialog::NotShown, true},
                    CloseCase{"Save", true, QMessageBox::Save, SaveDialog::GoodName, true},
                    CloseCase{"SaveCancelled", true, QMessageBox::Save, SaveDialog::Cancelled, false},
                    CloseCase{"SaveFails", true, QMessageBox::Save, SaveDialog::UnwritableName, false},
                    CloseCase{"Discard", true, QMessageBox::Discard, SaveDialog::NotShown, true},
                    CloseCase{"Cancel", true, QMessageBox::Cancel, SaveDialog::NotShown, false}),
    [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

struct ShortcutCase
{
    const char *name;
    Qt::Key key;
    const char *action;
};

class EditorShortcut : public MainWindow, public testing::WithParamInterface<ShortcutCase>
{
};

TEST_P(EditorShortcut, RunsTheMenuCommand)
{
    MainForm->editor()->setFocus();
    QTest::keyClicks(MainForm->editor(), QStringLiteral("text"));
    QSignalSpy triggered(control<QAction>(GetParam().action), &QAction::triggered);
    QTest::keyClick(MainForm->editor(), GetParam().key, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorShortcut,
                         testing::Values(ShortcutCase{"Copy", Qt::Key_C, "Copy1"},
                                         ShortcutCase{"Paste", Qt::Key_V, "N3"},
                                         ShortcutCase{"Undo", Qt::Key_Z, "Undo1"}),
                         [](const testing::TestParamInfo<ShortcutCase> &info) { return std::string(info.param.name); });

struct CopyCase
{
    const char *name;
    std::function<void()> copy;
};

class CopyWhole : public MainWindow, public testing::WithParamInterface<CopyCase>
{
};

TEST_P(CopyWhole, CopiesTheWholeAbstractAndPutsTheCaretAtItsStart)
{
    RichLineEditor *editor = MainForm->editor();
    editor->addLine("Background of the study.");
    editor->addLine("Methods used.");
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->setFocus();
    QApplication::clipboard()->clear();

    GetParam().copy();

    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Background of the study.\nMethods used."));
    EXPECT_FALSE(editor->textCursor().hasSelection());
    EXPECT_EQ(editor->textCursor().position(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CopyWhole,
    testing::Values(CopyCase{"CtrlC", [] { QTest::keyClick(MainForm->editor(), Qt::Key_C, Qt::ControlModifier); }},
                    CopyCase{"Menu", [] { MainForm->findChild<QAction *>(QStringLiteral("Copy1"))->trigger(); }},
                    CopyCase{"ToolBar",
                             [] {
                                 QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnCopy")),
                                                   Qt::LeftButton);
                             }}),
    [](const testing::TestParamInfo<CopyCase> &info) { return std::string(info.param.name); });

TEST_F(MainWindow, PasteAndUndoByKeyboardAct)
{
    RichLineEditor *editor = MainForm->editor();
    editor->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("pasted"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QString());
}

TEST_F(MainWindow, ClosingItEndsTheProgramWhateverElseIsOpen)
{
    writeFile(QStringLiteral("readme.rtf"), "Guide");
    MainForm->ReadmeFile1Click();
    MainForm->AboutZAVRO1Click();
    // The program's message loop ends with 0 when the last window that counts closes.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);
    QTimer::singleShot(0, MainForm, &QWidget::close);
    ASSERT_TRUE(Readme->isVisible());
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
