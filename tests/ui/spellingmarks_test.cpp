// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in the main editor: misspelled words are underlined by the language of their
// runs, over the text and never in the document.
#include "app/abstractlines.h"
#include "app/mainform.h"
#include "app/spellingmarks.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "export/abstractsections.h"
#include "export/exportformats.h"
#include "platform/rtf/abstractwalk.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/rtf/runformat.h"
#include "platform/rtf/runlanguage.h"
#include "platform/widgets/richlineeditor.h"
#include "spelling/spellchecker.h"
#include "support/dictionaries.h"
#include "ui/windowsfixture.h"
#include "wizard/generator.h"

#include <QAction>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>

namespace {

using namespace Language; // the rows of the language table by name

class EditorSpelling : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        createWindows();
        showMainWindow();
        loadDictionaries({English, Russian});
    }

    static RichLineEditor *editor() { return MainForm->editor(); }
    static SpellingMarks *marks() { return editor()->findChild<SpellingMarks *>(); }

    /// Appends text in a language, as the wizard's rewrite leaves it.
    static void write(int language, const QString &text)
    {
        QTextCursor cursor(editor()->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat format;
        RunLanguage::set(format, language);
        cursor.insertText(text, format);
    }

    static QStringList markedWords()
    {
        QStringList words;
        for (const QTextEdit::ExtraSelection &selection : editor()->extraSelections())
            words.append(selection.cursor.selectedText());
        return words;
    }

    /// The context menu over the middle of the marked word `index`.
    static QMenu *menuAtMark(int index)
    {
        QTextCursor cursor = marks()->marks().at(index).cursor;
        cursor.setPosition((cursor.selectionStart() + cursor.selectionEnd()) / 2);
        return marks()->contextMenu(editor()->cursorRect(cursor).center());
    }

    static QAction *actionOf(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
};

TEST_F(EditorSpelling, UnderlinesMisspelledWordsByTheLanguageOfTheirRun)
{
    write(English, QStringLiteral("We recieved the samples. "));
    write(Russian, QString::fromUtf8("Результаты исследованя показали эффект. recieved"));
    // "recieved" in a Russian run is no Russian mistake: only its language judges a word.
    EXPECT_EQ(markedWords(),
              (QStringList{QStringLiteral("recieved"), QString::fromUtf8("исследованя"), QStringLiteral("recieved")}));
    EXPECT_EQ(marks()->marks().at(2).language, Russian);
    for (const QTextEdit::ExtraSelection &selection : editor()->extraSelections())
        EXPECT_EQ(selection.format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
}

TEST_F(EditorSpelling, MarksNeverReachTheDocument)
{
    write(English, QStringLiteral("We recieved the samples."));
    state.saved = true;
    const int undoSteps = editor()->document()->availableUndoSteps();
    const QByteArray rtf = writeRtf(*editor()->document());
    marks()->refresh();
    ASSERT_EQ(markedWords(), QStringList{QStringLiteral("recieved")});
    EXPECT_TRUE(state.saved);
    EXPECT_EQ(editor()->document()->availableUndoSteps(), undoSteps);
    EXPECT_EQ(writeRtf(*editor()->document()), rtf);
    EXPECT_FALSE(rtf.contains("\\ulwave"));
}

TEST_F(EditorSpelling, TheContextMenuReplacesAWordWithASuggestionAsOneStep)
{
    write(English, QStringLiteral("We recieved the samples."));
    std::unique_ptr<QMenu> menu(menuAtMark(0));
    QAction *received = actionOf(menu.get(), QStringLiteral("received"));
    ASSERT_NE(received, nullptr);
    received->trigger();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("We received the samples."));
    EXPECT_TRUE(markedWords().isEmpty());
    // The replacement keeps the run's language.
    EXPECT_EQ(RunLanguage::of(editor()->document()->begin().begin().fragment().charFormat()), English);
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("We recieved the samples."));
}

TEST_F(EditorSpelling, IgnoredWordsAreNoLongerMarked)
{
    write(English, QStringLiteral("Samples from Qiqihaerzx were cited."));
    ASSERT_EQ(markedWords(), QStringList{QStringLiteral("Qiqihaerzx")});
    std::unique_ptr<QMenu> menu(menuAtMark(0));
    QAction *ignore = actionOf(menu.get(), QString::fromUtf8("忽略(&Ignore)"));
    ASSERT_NE(ignore, nullptr);
    ignore->trigger();
    EXPECT_TRUE(markedWords().isEmpty());
}

TEST_F(EditorSpelling, TextWithoutALanguageIsCheckedInTheLanguageOfItsScript)
{
    // Text typed before any abstract was written, in a Chinese abstract: Latin letters
    // are English, Cyrillic Russian.
    editor()->addText(QStringLiteral("We recieved it."));
    editor()->addText(QString::fromUtf8("Результаты исследованя."));
    EXPECT_EQ(markedWords(), (QStringList{QStringLiteral("recieved"), QString::fromUtf8("исследованя")}));
    EXPECT_EQ(marks()->marks().at(1).language, Russian);
}

TEST_F(EditorSpelling, APastedParagraphIsOneLanguageToTheCheckTheExportsAndSpelling)
{
    state.priLang = Chinese;
    state.secLang = English;
    state.bilingual = true;
    write(Chinese, QString::fromUtf8("    本文研究了维生素D的作用。"));
    // A paragraph pasted after the Chinese one: its runs know their character set only.
    QTextCharFormat pasted;
    RunFormat::setCharsetOf(pasted, ANSI_CHARSET);
    QTextCursor cursor(editor()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), pasted);
    cursor.insertText(QStringLiteral("We recieved the the samples."), pasted);

    ASSERT_EQ(markedWords(), QStringList{QStringLiteral("recieved")});
    EXPECT_EQ(marks()->marks().at(0).language, English);
    const CheckReport report = checkAbstract(walkAbstract(*editor()->document()), paperTargets());
    ASSERT_EQ(report.lengths.size(), 2);
    EXPECT_EQ(report.lengths[1].language, English);
    EXPECT_EQ(report.lengths[1].count, 5);
    EXPECT_TRUE(std::any_of(report.findings.begin(), report.findings.end(), [](const CheckFinding &f) {
        return f.language == English && f.kind == FindingKind::Repeat;
    }));
    const QList<AbstractSection> sections = abstractSections(*editor()->document());
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[1].language, English);
    EXPECT_TRUE(latexBytes(*editor()->document()).contains("% English\n\\begin{abstract}\nWe recieved"));
    EXPECT_TRUE(markdownBytes(*editor()->document()).contains("## English\n\nWe recieved"));
}

TEST_F(EditorSpelling, CorrectWordsAreNotMarked)
{
    write(English, QStringLiteral("The colour of 12 mg DNA samples in H2O."));
    EXPECT_TRUE(markedWords().isEmpty());
}

} // namespace
