// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/languagetable.h"
#include "data/library.h"
#include "data/state.h"
#include "data/textlines.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "spelling/spellchecker.h"
#include "wizard/answerform.h"
#include "wizard/blankedit.h"
#include "wizard/generator.h"
#include "wizard/linkedchoices.h"
#include "wizard/insertion.h"
#include "wizard/patternlabel.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Language; // the rows of the language table by name

/// A text of the language of `charset`, given in UTF-8, as bytes of its code page.
inline std::string bytesOf(int charset, const char *utf8)
{
    return CodePage::fromUnicode(charset, QString::fromUtf8(utf8)).bytes;
}

inline std::string gbk(const char *utf8)
{
    return bytesOf(GB2312_CHARSET, utf8);
}

/// `piece` written `times` times in a row.
inline std::string repeat(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

/// A question with its samples and patterns, texts already in their code page.
inline aQuestion makeQuestion(const std::string &text, const std::vector<std::string> &samples,
                              const std::vector<std::string> &patterns)
{
    aQuestion question;
    question.text = text;
    for (const std::string &sample : samples)
        question.samples[++question.sampleCount] = sample;
    for (const std::string &pattern : patterns)
        question.choices[++question.choiceCount] = pattern;
    return question;
}

inline aTemplate makeTemplate(const std::vector<aQuestion> &questions)
{
    aTemplate library;
    library.name = "test";
    for (const aQuestion &question : questions)
        library.questions[++library.count] = question;
    return library;
}

/// Types `text` into `widget` the way a person does: key clicks for plain ASCII, an
/// input method's commit for everything else.
inline void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(ch));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

/// The real wizard and insertion windows, with a stand-alone editor and two language
/// lists in place of the main window's, on a fresh working state.
class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state = {};
        state.priLang = English;
        state.secLang = English;
        initRecord();
        // Each language's alternatives are picked on their own here.
        setLinkedChoicesEnabled(false);
        m_generator = std::make_unique<TGenerator>(SpellChecker::instance());
        m_insertion = std::make_unique<TInsertion>();
        Generator = m_generator.get();
        Insertion = m_insertion.get();
        m_generator->setMainWindowControls(&m_editor, &m_primaryList, &m_secondaryList);
    }

    void TearDown() override
    {
        Generator = nullptr;
        Insertion = nullptr;
        m_insertion.reset();
        m_generator.reset();
        state = {};
    }

    /// Shows the wizard as the main window's commands do.
    void showWizard()
    {
        m_generator->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_generator.get()));
    }

    TGenerator &wizard() { return *m_generator; }
    TInsertion &insertion() { return *m_insertion; }
    AnswerForm &form() { return m_generator->answerForm(); }

    template <typename T = QWidget> T *control(const char *name)
    {
        T *found = m_generator->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char *name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    /// The n-th placed control of the page (1-based, reading order).
    BlankEdit *activeBlank(int n)
    {
        EXPECT_EQ(form().actives[n].kind, anActive::Blank);
        return form().blankPool[form().actives[n].index];
    }

    /// The blanks, lists and labels of the page in reading order.
    std::vector<BlankEdit *> pageBlanks() { return pageControls(anActive::Blank, form().blankPool); }
    std::vector<QComboBox *> pageLists() { return pageControls(anActive::List, form().comboPool); }
    /// The labels' texts as their bytes.
    std::vector<std::string> pageLabels()
    {
        std::vector<std::string> labels;
        for (PatternLabel *label : pageControls(anActive::Label, form().labelPool))
            labels.push_back(label->firstLine());
        return labels;
    }

    /// Shows a two-question library whose first question has `pattern` (and `secondary`
    /// in two-language mode), so that question 1 is laid out.
    void showPattern(int language, const std::string &pattern, int secLanguage = -1, const std::string &secondary = {})
    {
        state.priLang = int16_t(language);
        state.priTemplate = makeTemplate({makeQuestion("q", {}, {pattern}), makeQuestion("k", {}, {"..."})});
        if (secLanguage >= 0) {
            state.bilingual = true;
            state.secLang = int16_t(secLanguage);
            state.secTemplate = makeTemplate({makeQuestion("q", {}, {secondary}), makeQuestion("k", {}, {"..."})});
        }
        showWizard();
    }

    /// The lines of the main editor as bytes of their character sets.
    std::vector<std::string> editorLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < m_editor.lineCount(); ++i)
            lines.push_back(m_editor.lineBytes(i));
        return lines;
    }

    RichLineEditor m_editor;
    QComboBox m_primaryList;
    QComboBox m_secondaryList;

private:
    template <typename Control, int N>
    std::vector<Control *> pageControls(int16_t kind, const Slots<Control *, N> &pool)
    {
        std::vector<Control *> controls;
        for (int i = 1; i <= form().activeCount; ++i) {
            if (form().actives[i].kind == kind)
                controls.push_back(pool[form().actives[i].index]);
        }
        return controls;
    }

    std::unique_ptr<TGenerator> m_generator;
    std::unique_ptr<TInsertion> m_insertion;
};
