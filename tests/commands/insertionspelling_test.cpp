// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in the insertion editor: each editor's words are judged in its own language,
// and a marked word is corrected from the context menu, as in the main editor.
#include "app/mainform.h"
#include "app/spellingmarks.h"
#include "commands/commandsfixture.h"
#include "data/languagetable.h"
#include "platform/widgets/richlineeditor.h"
#include "support/dictionaries.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

struct InsertionCase
{
    const char *name;
    int primary;
    int secondary; ///< -1: one language
    int editor;    ///< 0: the primary language's, 1: the secondary's
};

class InsertionSpelling : public CommandsFixture, public testing::WithParamInterface<InsertionCase>
{
};

QStringList markedWords(RichLineEditor *editor)
{
    QStringList words;
    for (const SpellingMarks::Mark &mark : editor->findChild<SpellingMarks *>()->marks())
        words += mark.cursor.selectedText();
    return words;
}

TEST_P(InsertionSpelling, MarksAndCorrectsWhatIsTyped)
{
    loadDictionaries({English, Russian});
    const InsertionCase &c = GetParam();
    chooseLanguages(c.primary, c.secondary);
    MainForm->New1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    QTest::mouseClick(Generator->findChild<QPushButton *>(QStringLiteral("btInsert")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Insertion));
    RichLineEditor *editor = Insertion->editors().at(c.editor);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("We recieved it"));

    EXPECT_EQ(markedWords(editor), QStringList{QStringLiteral("recieved")});
    const QTextCursor mark = editor->findChild<SpellingMarks *>()->marks().at(0).cursor;
    QMenu *menu = editor->findChild<SpellingMarks *>()->contextMenu(editor->cursorRect(mark).center());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("received"));
    menu->actions().at(0)->trigger();
    delete menu;
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("We received it"));
    EXPECT_TRUE(markedWords(editor).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editors, InsertionSpelling,
                         testing::Values(InsertionCase{"OneLanguage", English, -1, 0},
                                         InsertionCase{"SecondaryEnglishBesideRussian", Russian, English, 1}),
                         [](const testing::TestParamInfo<InsertionCase> &info) {
                             return std::string(info.param.name);
                         });

// Both languages are written in Latin letters: the English editor's words are English, not
// French as the script alone would have them.
TEST_F(InsertionSpelling, JudgesEachEditorInItsOwnLanguage)
{
    loadDictionaries({English, French});
    writeLibrary(QStringLiteral("set"), "french", ANSI_CHARSET,
                 {"Test-FR", "Question 1 Quel est le sujet ?", "Choice 1 Cet article décrit ... .",
                  "Question 2 Qu'a-t-on trouvé ?", "Choice 1 Nous avons trouvé que ... .", "Question 3 Mots clés",
                  "Choice 1 ..."});
    chooseLanguages(French, English);
    MainForm->New1Click();
    QTest::mouseClick(Generator->findChild<QPushButton *>(QStringLiteral("btInsert")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Insertion));
    const QList<RichLineEditor *> editors = Insertion->editors();
    for (RichLineEditor *editor : editors) {
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("the results were received"));
    }
    EXPECT_TRUE(markedWords(editors[0]).contains(QStringLiteral("received")))
        << markedWords(editors[0]).join(u' ').toStdString();
    EXPECT_TRUE(markedWords(editors[1]).isEmpty()) << markedWords(editors[1]).join(u' ').toStdString();
}

} // namespace
