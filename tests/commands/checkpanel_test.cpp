// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the abstract through the real windows: a French pattern that puts "de"
// before a blank (which the joining elides), the finding that the typed answer brings, its
// place, tidy and undo.
#include "commands/commandsfixture.h"

#include "app/checkpanel.h"
#include "app/mainform.h"
#include "app/profilelist.h"
#include "app/submissioncopy.h"
#include "check/frenchgrammar.h"
#include "platform/core/settingsstore.h"
#include "platform/rtf/runformat.h"
#include "platform/widgets/richlineeditor.h"
#include "spelling/spellchecker.h"
#include "wizard/handedits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>

namespace {

class CheckPanelTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        writeFile(QStringLiteral("list.lst"), "set\r\nTest set\r\n");
        writeLibrary(QStringLiteral("set"), "french", ANSI_CHARSET,
                     {"Test-FR", "Question 1 Quel est le but ?",
                      "Choice 1 Afin de ... , nous proposons une m\u00E9thode .", "Question 2 Mots-cl\u00E9s",
                      "Choice 1 ..."});
        writeFile(QStringLiteral("set/targets.cfg"), targetsFile());
        if (profilesFile())
            writeFile(QStringLiteral("profiles.cfg"), profilesFile());
        createWindows();
        showMainWindow();
        chooseLanguages(Language::French);
        m_panel = MainForm->checkPanel();
        m_editor = MainForm->editor();
    }

    /// The set's targets file: 2 to 10 words of French.
    virtual const char *targetsFile() const { return "french 10 2\n"; }
    /// The journal profiles of the start directory; none.
    virtual const char *profilesFile() const { return nullptr; }

    QListWidgetItem *findingItem(const QString &start) const
    {
        for (int i = 0; i < m_panel->list()->count(); ++i)
            if (m_panel->list()->item(i)->text().contains(start))
                return m_panel->list()->item(i);
        return nullptr;
    }

    /// Waits for the check of the text as it now stands.
    void waitForCheck() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_panel->checkPending(); }));
    }

    QString firstLine() const { return m_editor->document()->firstBlock().text(); }

    /// Opens the context menu of `item` as a right click does and triggers its action
    /// whose text contains `action`.
    void chooseFromMenu(QListWidgetItem *item, const char *action) const
    {
        ASSERT_NE(item, nullptr);
        QListWidget *list = m_panel->list();
        const QPoint at = list->visualItemRect(item).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        QMenu *menu = list->findChild<QMenu *>(QStringLiteral("findingMenu"));
        ASSERT_NE(menu, nullptr);
        const QList<QAction *> actions = menu->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction *a) { return a->text().contains(QString::fromUtf8(action)); });
        ASSERT_NE(found, actions.end()) << action;
        (*found)->trigger();
        menu->close();
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->findChild<QMenu *>(QStringLiteral("findingMenu")); }));
    }

    CheckPanel *m_panel = nullptr;
    RichLineEditor *m_editor = nullptr;
};

TEST_F(CheckPanelTest, ElisionFoundSelectedTidiedAndUndone)
{
    QTest::mouseClick(controlOf<QToolButton>(MainForm, "checkButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel));
    // The joining elides the pattern's "de"; what the user typed is the user's.
    writeAbstract({{QStringLiteral("expliquer que il")}, {QStringLiteral("a; b; c")}});
    ASSERT_EQ(firstLine(), QString::fromUtf8("    Afin d\u2019expliquer que il, nous proposons une m\u00E9thode."));
    waitForCheck();

    QListWidgetItem *item = findingItem(QString::fromUtf8("elision: \"que il\" \u2192 \"qu\u2019il\""));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().startsWith(QString::fromUtf8("Fran\u00E7ais \u00B7 ")));
    QListWidget *list = m_panel->list();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(m_editor->textCursor().selectedText(), QStringLiteral("que il"));

    // Tidy: the elision; the wording stays.
    QTest::mouseClick(controlOf<QPushButton>(m_panel, "tidyButton"), Qt::LeftButton);
    EXPECT_EQ(firstLine(), QString::fromUtf8("    Afin d\u2019expliquer qu\u2019il, nous proposons une m\u00E9thode."));
    waitForCheck();
    EXPECT_EQ(findingItem(QStringLiteral("elision")), nullptr);

    controlOf<QAction>(MainForm, "Undo1")->trigger();
    EXPECT_EQ(firstLine(), QString::fromUtf8("    Afin d\u2019expliquer que il, nous proposons une m\u00E9thode."));
    waitForCheck();
    EXPECT_NE(findingItem(QStringLiteral("elision")), nullptr);
}

TEST_F(CheckPanelTest, AFindingOrItsKindIsIgnoredFromTheContextMenu)
{
    writeAbstract({{QStringLiteral("expliquer que il")}, {QStringLiteral("a; b; c")}});
    QTextCursor end(m_editor->document()->firstBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    end.insertText(QStringLiteral(" Je ai fini."));
    waitForCheck();
    auto *lengths = controlOf<QLabel>(MainForm, "lengthsPanel");
    ASSERT_NE(findingItem(QString::fromUtf8("\"que il\"")), nullptr);
    ASSERT_NE(findingItem(QString::fromUtf8("\"Je ai\"")), nullptr);

    // One finding: gone from the list and from tidy, counted in the status bar, back once
    // the text there changes.
    chooseFromMenu(findingItem(QString::fromUtf8("\"que il\"")), "Ignore this finding");
    EXPECT_EQ(findingItem(QString::fromUtf8("\"que il\"")), nullptr);
    EXPECT_NE(findingItem(QString::fromUtf8("\"Je ai\"")), nullptr);
    EXPECT_TRUE(lengths->text().endsWith(QStringLiteral(" \u00B7 1 ignored"))) << lengths->text().toStdString();
    QTextCursor elsewhere(m_editor->document()->lastBlock());
    elsewhere.movePosition(QTextCursor::EndOfBlock);
    elsewhere.insertText(QStringLiteral("; d")); // an edit elsewhere: still ignored
    waitForCheck();
    EXPECT_EQ(findingItem(QString::fromUtf8("\"que il\"")), nullptr);

    // A kind: every elision of the language.
    chooseFromMenu(findingItem(QString::fromUtf8("\"Je ai\"")), "Ignore all &elision findings");
    EXPECT_EQ(findingItem(QStringLiteral("elision")), nullptr);
    EXPECT_TRUE(lengths->text().endsWith(QStringLiteral(" \u00B7 2 ignored")));
    for (const CheckFinding &f : m_panel->report().findings)
        if (!f.fixes.isEmpty())
            ADD_FAILURE() << kindName(f.kind).toStdString() << ": " << f.message.toStdString();

    chooseFromMenu(m_panel->list()->item(0), "Show ignored findings");
    EXPECT_NE(findingItem(QString::fromUtf8("\"que il\"")), nullptr);
    EXPECT_FALSE(lengths->text().contains(QStringLiteral("ignored")));

    // The text of an ignored finding changes: it is found again.
    chooseFromMenu(findingItem(QString::fromUtf8("\"que il\"")), "Ignore this finding");
    QTextCursor word = m_editor->document()->find(QStringLiteral("expliquer"));
    word.insertText(QStringLiteral("montrer"));
    waitForCheck();
    EXPECT_NE(findingItem(QString::fromUtf8("\"que il\"")), nullptr);
}

TEST_F(CheckPanelTest, TheSelectionIsCounted)
{
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a; b; c")}});
    waitForCheck();
    auto *lengths = controlOf<QLabel>(MainForm, "lengthsPanel");
    QTextCursor cursor = m_editor->document()->find(QStringLiteral("nous proposons"));
    m_editor->setTextCursor(cursor);
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 7/2\u201310 words \u00B7 selection 2 words"));
    EXPECT_TRUE(lengths->toolTip().startsWith(QString::fromUtf8("Fran\u00E7ais: 7 words, ")));
}

TEST_F(CheckPanelTest, TypingIntoTheEditorIsCheckedAtOnce)
{
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a; b; c")}});
    waitForCheck();
    EXPECT_EQ(findingItem(QStringLiteral("elision")), nullptr);
    // The set's targets file asks for 2 to 10 words; the paragraph has 7.
    auto *lengths = controlOf<QLabel>(MainForm, "lengthsPanel");
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 7/2\u201310 words"));

    QTextCursor cursor(m_editor->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus();
    QTest::keyClicks(m_editor, QStringLiteral("Je ai un ordinateur de plus"));
    waitForCheck();
    EXPECT_NE(findingItem(QString::fromUtf8("elision: \"Je ai\"")), nullptr);
    // Typed straight after the full stop, "méthode.Je" is one word, as word processors count.
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 12/2\u201310 words"));
    EXPECT_NE(findingItem(QStringLiteral("length: 12 words, target 2\u201310")), nullptr);
}

TEST_F(CheckPanelTest, ABurstOfChangesIsCheckedOnceAfterIt)
{
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a; b; c")}});
    waitForCheck();
    QSignalSpy checks(m_panel, &CheckPanel::checked);
    // Line by line, as the wizard writes the abstract: each line is a change of its own.
    QTextCursor cursor(m_editor->document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    for (int line = 0; line < 50; ++line)
        cursor.insertText(QStringLiteral("\nJe ai vu la ligne."));
    EXPECT_TRUE(checks.isEmpty());
    waitForCheck();
    EXPECT_EQ(checks.size(), 1);
    EXPECT_NE(findingItem(QString::fromUtf8("elision: \"Je ai\"")), nullptr);
}

TEST_F(CheckPanelTest, TidyAtOnceAfterAChangeFixesTheTextAsItStands)
{
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a; b; c")}});
    waitForCheck();
    QTextCursor cursor(m_editor->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" Je ai vu."));
    ASSERT_TRUE(m_panel->checkPending());
    m_panel->tidy(); // before the check of the change has run
    EXPECT_TRUE(firstLine().endsWith(QString::fromUtf8(" J\u2019ai vu."))) << firstLine().toStdString();
}

class BadTargetsFile : public CheckPanelTest
{
protected:
    const char *targetsFile() const override { return "french 10 2\nfrench 12\nklingon 5\n"; }
};

TEST_F(BadTargetsFile, LinesThatCannotBeReadAreListedOnceAfterTheFindings)
{
    writeAbstract({{QStringLiteral("expliquer")}, {QStringLiteral("a; b; c")}});
    m_editor->textCursor().insertText(QStringLiteral("x")); // a recheck lists nothing twice
    waitForCheck();
    QStringList notes;
    for (int i = 0; i < m_panel->list()->count(); ++i)
        if (m_panel->list()->item(i)->text().startsWith(QStringLiteral("targets.cfg:")))
            notes += m_panel->list()->item(i)->text();
    EXPECT_EQ(notes, (QStringList{QStringLiteral("targets.cfg:2: \"french\" has a target already"),
                                  QStringLiteral("targets.cfg:3: unknown language \"klingon\"")}));
    EXPECT_TRUE(
        m_panel->list()->item(m_panel->list()->count() - 1)->text().startsWith(QStringLiteral("targets.cfg:3")));
}

TEST_F(CheckPanelTest, ALongListIsUpdatedInPlace)
{
    writeAbstract({{QStringLiteral("expliquer")}, {QStringLiteral("a; b; c")}});
    waitForCheck();
    QListWidget *list = m_panel->list();
    ASSERT_GT(list->count(), 1);
    QListWidgetItem *first = list->item(0);
    const QString firstText = first->text();
    QTextCursor cursor(m_editor->document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" y"));
    waitForCheck();
    // The item that shows the same finding is the same item, not a new one.
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->item(0), first);
    EXPECT_EQ(first->text(), firstText);
}

TEST_F(CheckPanelTest, ThousandsOfFindingsOfAKindAreCountedNotListed)
{
    writeAbstract({{QStringLiteral("expliquer")}, {QStringLiteral("a; b; c")}});
    QTextCursor cursor(m_editor->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" mot").repeated(5'001)); // 5000 repeats
    waitForCheck();
    int repeats = 0;
    for (int i = 0; i < m_panel->list()->count(); ++i)
        repeats += m_panel->list()->item(i)->text().contains(QStringLiteral("a word repeated"));
    EXPECT_EQ(repeats, 200);
    EXPECT_NE(findingItem(QString::fromUtf8("Fran\u00E7ais \u00B7 repeat: 4800 more not listed")), nullptr);
    EXPECT_LT(m_panel->list()->count(), 300);
    // The check itself still has them all.
    EXPECT_EQ(std::count_if(m_panel->report().findings.cbegin(), m_panel->report().findings.cend(),
                            [](const CheckFinding &f) { return f.kind == FindingKind::Repeat; }),
              5000);
}

TEST_F(CheckPanelTest, AnswersFindingsHoldUntilTheNextRewrite)
{
    writeAbstract({{QString()}, {QStringLiteral("a")}});
    waitForCheck();
    EXPECT_NE(findingItem(QString::fromUtf8("blank: question 1 \"Quel est le but ?\": blank 1 left empty")), nullptr);
    EXPECT_NE(findingItem(QStringLiteral("keywords: 1 key word, 3 to 8 expected")), nullptr);
    m_editor->textCursor().insertText(QStringLiteral("x"));
    waitForCheck();
    EXPECT_NE(findingItem(QStringLiteral("blank: question 1")), nullptr);
    m_dialogs.queueAnswer(QMessageBox::Discard); // New abstract: the answers go
    m_dialogs.queueAnswer(RewriteGuard::Replace); // the first rewrite: the "x" goes
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a, b, c")}});
    waitForCheck();
    EXPECT_EQ(findingItem(QStringLiteral("blank: question 1")), nullptr);
    EXPECT_EQ(findingItem(QStringLiteral("keywords")), nullptr);
}

TEST_F(CheckPanelTest, TextWithoutALanguageTakesTheAbstractsLanguageOfItsCharacterSet)
{
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a, b, c")}});
    controlOf<QAction>(MainForm, "Clear1")->trigger();
    // Text that knows its character set only, as pasted text from elsewhere does.
    QTextCharFormat bare;
    RunFormat::setCharsetOf(bare, ANSI_CHARSET);
    QTextCursor(m_editor->document()).insertText(QStringLiteral("Je ai vu"), bare);
    waitForCheck();
    EXPECT_NE(findingItem(QString::fromUtf8("Fran\u00E7ais \u00B7 elision: \"Je ai\"")), nullptr);
}

TEST_F(CheckPanelTest, AMissingDictionaryIsSaidOnceAndChangesNothingElse)
{
    state.saved = true;
    const QString status = MainForm->statusText();
    emit SpellChecker::instance().dictionaryMissing(Language::French);
    QStringList notes;
    for (int i = 0; i < m_panel->list()->count(); ++i)
        if (m_panel->list()->item(i)->text().contains(QStringLiteral("no dictionary")))
            notes += m_panel->list()->item(i)->text();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("hunspell-fr"))) << notes[0].toStdString();
    EXPECT_TRUE(state.saved);
    EXPECT_EQ(MainForm->statusText(), status);
    // Typing checks the abstract again; the note stays, once.
    QTest::keyClicks(m_editor, QStringLiteral("Texte"));
    waitForCheck();
    EXPECT_EQ(m_panel->list()->findItems(QStringLiteral("no dictionary"), Qt::MatchContains).size(), 1);
}

TEST_F(CheckPanelTest, CommandsInTheEditMenu)
{
    QAction *check = controlOf<QAction>(MainForm, "checkAction");
    QAction *tidy = controlOf<QAction>(MainForm, "tidyAction");
    EXPECT_EQ(check->text(), QString::fromUtf8("检查摘要(&Check abstract)"));
    EXPECT_EQ(tidy->text(), QString::fromUtf8("整理摘要(&Tidy abstract)"));
    EXPECT_FALSE(check->icon().isNull());
    EXPECT_FALSE(m_panel->isVisible());
    check->trigger();
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_FALSE(m_panel->isModal());
}

// French grammar from the real Grammalecte, which scripts/setup installs.
class FrenchGrammarTest : public CheckPanelTest
{
protected:
    void SetUp() override
    {
        CheckPanelTest::SetUp();
        const auto [program, arguments] = grammalecteCommand();
        m_panel->grammar()->setCommand(program, arguments);
    }

    QList<CheckFinding> grammarFindings() const
    {
        QList<CheckFinding> found;
        for (const CheckFinding &f : m_panel->report().findings)
            if (f.kind == FindingKind::Grammar)
                found += f;
        return found;
    }

    /// The text of the editor that `finding` covers.
    QString placeOf(const CheckFinding &finding) const
    {
        return m_editor->document()->toPlainText().mid(finding.position, finding.length);
    }
};

TEST_F(FrenchGrammarTest, ItsFindingsAreSuggestionsOnTheTextTheyWereGiven)
{
    writeAbstract(
        {{QString::fromUtf8("montrer que les patients a \u00E9t\u00E9 trait\u00E9s")}, {QStringLiteral("a; b; c")}});
    // "a" should be "ont": found once typing pauses, on its place, as a suggestion.
    const auto verbFinding = [this]() -> std::optional<CheckFinding> {
        for (const CheckFinding &f : grammarFindings())
            if (placeOf(f) == u"a" && f.message.contains(QStringLiteral("\u2192 ont")))
                return f;
        return std::nullopt;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return verbFinding().has_value(); }, 20000));
    EXPECT_TRUE(verbFinding()->fixes.isEmpty());
    EXPECT_NE(findingItem(QStringLiteral("Fran\u00E7ais \u00B7 grammar: ")), nullptr);
    const QString before = m_editor->document()->toPlainText();
    QTest::mouseClick(controlOf<QPushButton>(m_panel, "tidyButton"), Qt::LeftButton);
    EXPECT_EQ(m_editor->document()->toPlainText(), before);

    // A changed paragraph shows no answer given for its old text, then its own answer.
    QTextCursor start(m_editor->document()->firstBlock());
    start.movePosition(QTextCursor::NextWord);
    start.insertText(QStringLiteral("Ainsi, "));
    m_panel->recheck();
    EXPECT_TRUE(grammarFindings().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return verbFinding().has_value(); }, 20000));
}

TEST_F(FrenchGrammarTest, ShippedFrenchSamplesRaiseNoFinding)
{
    FrenchGrammar grammar;
    QList<AbstractLine> lines;
    const QDir sets(qEnvironmentVariable("ABSTRACTIX_SOURCE_DIR") + QStringLiteral("/templates"));
    for (const QString &set : sets.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile library(sets.filePath(set + QStringLiteral("/french.txt")));
        if (!library.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : library.readAll().split('\n'))
            if (line.startsWith("Sample: "))
                lines += abstractLine(Language::French, 0, QString::fromUtf8(line.mid(8)).trimmed());
    }
    ASSERT_GT(lines.size(), 100);
    QSet<QString> paragraphs;
    for (const AbstractLine &line : lines)
        paragraphs.insert(line.text);
    QSignalSpy answers(&grammar, &FrenchGrammar::answered);
    grammar.check(lines);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() >= paragraphs.size(); }, 60000)) << answers.size();
    EXPECT_TRUE(grammar.note().isEmpty()) << grammar.note().toStdString();
    for (const CheckFinding &f : grammar.findings(lines))
        ADD_FAILURE() << f.message.toStdString();
}

// A command that stands for Grammalecte and fails: each failure after it has said it is
// ready and been given a paragraph.
struct FailingGrammalecte
{
    const char *name;
    const char *script;
    const char *reason;
};

class FailingGrammalecteTest : public FrenchGrammarTest, public testing::WithParamInterface<FailingGrammalecte>
{
};

TEST_P(FailingGrammalecteTest, IsStartedAgainOnceThenReported)
{
    m_panel->grammar()->setCommand(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(GetParam().script)});
    m_panel->grammar()->setAnswerTimeout(200);
    QSignalSpy answers(m_panel->grammar(), &FrenchGrammar::answered);
    writeAbstract({{QStringLiteral("expliquer que il")}, {QStringLiteral("a; b; c")}});
    // The first failure: the paragraph it failed on is passed over, and nothing is said.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 10000));
    EXPECT_TRUE(m_panel->grammar()->note().isEmpty()) << m_panel->grammar()->note().toStdString();
    // The next paragraph: the second failure, said once in the panel.
    QTextCursor end(m_editor->document()->firstBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    end.insertText(QStringLiteral(" Fin."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_panel->grammar()->note().isEmpty(); }, 10000));
    EXPECT_TRUE(m_panel->grammar()->note().contains(QString::fromUtf8(GetParam().reason)))
        << m_panel->grammar()->note().toStdString();
    waitForCheck();
    EXPECT_NE(findingItem(QStringLiteral("grammar: Grammalecte failed twice")), nullptr);
    EXPECT_NE(findingItem(QStringLiteral("elision")), nullptr) << "the rest of the check goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingGrammalecteTest,
    testing::Values(FailingGrammalecte{"Crash", "echo '{\"ready\": true}'; read line; exit 3", "the process ended"},
                    FailingGrammalecte{"Hang", "echo '{\"ready\": true}'; read line; sleep 30",
                                       "no answer within 0.2 s"}),
    [](const testing::TestParamInfo<FailingGrammalecte> &info) { return std::string(info.param.name); });

// A missing Python, or a Python without Grammalecte.
class MissingGrammalecteTest : public FrenchGrammarTest, public testing::WithParamInterface<FailingGrammalecte>
{
};

TEST_P(MissingGrammalecteTest, IsOneNoteAndChangesNothingElse)
{
    m_panel->grammar()->setCommand(QString::fromUtf8(GetParam().name),
                                   {QStringLiteral("-c"), QString::fromUtf8(GetParam().script)});
    writeAbstract({{QStringLiteral("expliquer que il")}, {QStringLiteral("a; b; c")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_panel->grammar()->note().isEmpty(); }, 10000));
    EXPECT_TRUE(m_panel->grammar()->note().contains(QString::fromUtf8(GetParam().reason)))
        << m_panel->grammar()->note().toStdString();
    EXPECT_TRUE(m_panel->grammar()->note().contains(QStringLiteral("install the package python3-grammalecte")));
    waitForCheck();
    EXPECT_NE(findingItem(QStringLiteral("Fran\u00E7ais \u00B7 grammar: Grammalecte")), nullptr);
    EXPECT_NE(findingItem(QStringLiteral("elision")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Missing, MissingGrammalecteTest,
                         testing::Values(FailingGrammalecte{"abstractix-no-such-python", "", "cannot be started"},
                                         FailingGrammalecte{
                                             "sh", "echo '{\"error\": \"No module named grammalecte\"}'; exit 1",
                                             "not installed (No module named grammalecte)"}),
                         [](const testing::TestParamInfo<FailingGrammalecte> &info) {
                             return std::string(info.param.name == std::string_view("sh") ? "NoModule" : "NoPython");
                         });

class ProfilePanelTest : public CheckPanelTest
{
protected:
    const char *profilesFile() const override
    {
        return "profile Short letters\nsource S, 2024\nfrench 3\nkeywords french 4 5 ;\n"
               "profile Printed\nsource S, 2024\nfrench 60 printed-characters\n";
    }
};

TEST_F(ProfilePanelTest, TheCheckFollowsTheChosenProfileAndRemembersIt)
{
    ProfileList *profiles = m_panel->profiles();
    ASSERT_EQ(profiles->count(), 3);
    EXPECT_EQ(profiles->currentIndex(), 0); // the set's targets
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a; b; c")}});
    waitForCheck();
    auto *lengths = controlOf<QLabel>(MainForm, "lengthsPanel");
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 7/2\u201310 words"));

    // Down picks the next profile, as a user's pick does.
    profiles->setFocus();
    QTest::keyClick(profiles, Qt::Key_Down);
    EXPECT_EQ(profiles->currentText(), QStringLiteral("Short letters"));
    waitForCheck();
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 7/3 words"));
    EXPECT_NE(findingItem(QStringLiteral("length: 7 words, target at most 3")), nullptr);
    EXPECT_NE(findingItem(QStringLiteral("keywords: 3 key words, 4 to 5 expected")), nullptr);
    EXPECT_EQ(settingsStore().value(QStringLiteral("check/profile")).toString(), QStringLiteral("Short letters"));

    QTest::keyClick(profiles, Qt::Key_Down);
    waitForCheck();
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 44/60 printed characters"));

    // Back to the set's own targets.
    QTest::keyClick(profiles, Qt::Key_Home);
    waitForCheck();
    EXPECT_EQ(lengths->text(), QString::fromUtf8("Fran\u00E7ais 7/2\u201310 words"));
    EXPECT_EQ(settingsStore().value(QStringLiteral("check/profile")).toString(), QString());
}

TEST_F(ProfilePanelTest, ABrokenLineOfTheProfilesFileIsNamedInThePanel)
{
    // The fixture's file reads cleanly; a list made from a broken one says where it is.
    writeFile(QStringLiteral("profiles.cfg"), "profile X\nsource S\nfrench many\n");
    const ProfileList list(m_startDir.path());
    EXPECT_EQ(list.errors(), QStringList{QStringLiteral(
                                 "profiles.cfg:3: the maximum \"many\" is not a whole number from 1 to 100000")});
    EXPECT_EQ(list.count(), 2);
}

} // namespace

namespace {

AbstractSection section(int language, QStringList paragraphs, const char *keywords)
{
    return {language, std::move(paragraphs), QStringLiteral("Label:"), QString::fromUtf8(keywords)};
}

TEST(SubmissionCopy, KeyWordsInTheLanguagesOwnSeparatorOrTheProfiles)
{
    const struct
    {
        int language;
        const char *keywords;
        const char *separator;
        const char *copied;
    } cases[] = {
        {Language::English, "herbicides; 2,4-D; soil", "", "herbicides; 2,4-D; soil"},
        {Language::English, "alpha, beta, gamma", "", "alpha; beta; gamma"},
        {Language::English, "alpha; beta", ",", "alpha, beta"},
        {Language::Chinese, "\u6C34\u7A3B\u3001\u4EA7\u91CF\uFF0C\u6C2E\u80A5", "",
         "\u6C34\u7A3B\uFF1B\u4EA7\u91CF\uFF1B\u6C2E\u80A5"},
        {Language::Japanese, "\u7A32\uFF1B\u53CE\u91CF", "\u3001", "\u7A32\u3001\u53CE\u91CF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(submissionKeywords(section(c.language, {}, c.keywords), QString::fromUtf8(c.separator)),
                  QString::fromUtf8(c.copied))
            << c.keywords;
}

TEST(SubmissionCopy, HeadingsAsTheProfilePrintsThem)
{
    const AbstractSection english
        = section(Language::English, {QStringLiteral("Objective: A."), QStringLiteral("Methods: B.")}, "");
    EXPECT_EQ(submissionAbstract(english, HeadingLayout::Paragraphs), QStringLiteral("Objective: A.\nMethods: B."));
    EXPECT_EQ(submissionAbstract(english, HeadingLayout::RunIn), QStringLiteral("Objective: A. Methods: B."));
    const AbstractSection chinese
        = section(Language::Chinese, {QString::fromUtf8("目的：甲。"), QString::fromUtf8("方法：乙。")}, "");
    EXPECT_EQ(submissionAbstract(chinese, HeadingLayout::RunIn), QString::fromUtf8("目的：甲。方法：乙。"));
}

TEST_F(CheckPanelTest, TheEditMenuCopiesEachLanguageForTheSubmissionForm)
{
    writeAbstract({{QStringLiteral("montrer")}, {QStringLiteral("a, b, c")}});
    auto *edit = controlOf<QMenu>(MainForm, "Edit1");
    emit edit->aboutToShow();
    auto *abstract = edit->findChild<QAction *>(QStringLiteral("submissionCopyAbstract_french"));
    auto *keywords = edit->findChild<QAction *>(QStringLiteral("submissionCopyKeywords_french"));
    ASSERT_NE(abstract, nullptr);
    ASSERT_NE(keywords, nullptr);
    EXPECT_EQ(abstract->text(), QString::fromUtf8("复制法文摘要(Copy French abstract)"));
    EXPECT_EQ(keywords->text(), QString::fromUtf8("复制法文关键词(Copy French key words)"));
    abstract->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("Afin de montrer, nous proposons une m\u00E9thode."));
    keywords->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a; b; c"));
    // Made anew on each opening: one entry of each, never two.
    emit edit->aboutToShow();
    EXPECT_EQ(edit->findChildren<QAction *>(QStringLiteral("submissionCopyAbstract_french")).size(), 1);
}

} // namespace
