// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class AnswerForm;
class RewriteGuard;
class RichLineEditor;
class SpellChecker;
class TInsertion;

namespace Ui {
class TGenerator;
}

/// The question wizard: one question at a time, its chosen pattern laid out as labels,
/// blanks and choice lists, and the abstract rewritten into the main window's editor on
/// every Next. It is not modal and stays on top. The user may enlarge it: the question
/// panel and the answer form share the extra height, both take the extra width, and the
/// pattern reflows to the wider form.
class TGenerator final : public QDialog
{
    Q_OBJECT

public:
    /// A wizard whose blanks' words `spelling` judges.
    explicit TGenerator(SpellChecker &spelling, QWidget *parent = nullptr);
    ~TGenerator() override;

    /// The main window's abstract editor and its two language lists, which are locked
    /// while the wizard is shown.
    void setMainWindowControls(RichLineEditor *editor, QWidget *primaryList, QWidget *secondaryList);

    /// The answer form of the current page; its pools of controls are created on the
    /// first call.
    AnswerForm &answerForm();

    /// The insertion editor (`Insertion`) that Insert opens, created hidden on the first
    /// call; start-up spares the cost until it is needed.
    TInsertion *insertionEditor();

    /// Fills the question panel and the pattern list for question `n` and lays out the
    /// stored pattern with the stored answers.
    void ShowQuestion(int16_t n);
    /// Sets the buttons and lays out the selected pattern (and the secondary pattern at
    /// the same position in two-language mode).
    void renderAnswer();
    /// Reads the page back into the current question's sentences and answer record.
    void saveRecord();
    /// Rewrites the abstract in the main window's editor for questions 1 to `qNo`.
    void renderArticle();

    /// Presses Next as a user does: the page is read back and the next question shown, or
    /// on the last question the wizard closes. Nothing happens while Next is disabled.
    void clickNext();

    /// Starts again at question 1 as if the window were shown anew, for libraries or
    /// answers that were replaced while it is on the screen.
    void restart();
    /// Goes to question `n` as Back does: the page is read back without a rewrite of the
    /// abstract. A number that is no question of the library changes nothing.
    void goToQuestion(int n);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    /// Escape does nothing: the wizard closes by Next on the last question or by its
    /// title bar, never by a key that drops the typed answers.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// How a control follows the window's size.
    enum Follow { GrowWide = 1, MoveRight = 2, MoveDown = 4, GrowWithPanel = 8, GrowWithForm = 16 };
    struct Anchor
    {
        QWidget *control;
        QRect home; ///< its geometry at the window's default size
        int follow;
    };

    /// What a page shows and the user may change: the answer record and the insertions.
    struct PageAnswers
    {
        aRecord record;
        std::string priInsert;
        std::string secInsert;
        bool operator==(const PageAnswers &) const = default;
    };
    static PageAnswers answersOf(int n);
    /// saveRecord for Next and Back: a skipped page stays skipped, with no sentence,
    /// unless the user changed it.
    void readPageBack();

    /// Places the controls for the window's size and reflows the page to the form's width.
    void placeControls();
    /// The key-words caption and the selected pattern(s), from the layout cursor on.
    void layOutPage();
    void FormShow();
    void FormClose();
    void cbSelectChange();
    void clearRecord();
    void btNextClick();
    void btSkipClick();
    void btBackClick();
    void btInsertClick();
    void setLanguageListsEnabled(bool enabled);

    std::unique_ptr<Ui::TGenerator> m_ui;
    SpellChecker &m_spelling;
    std::unique_ptr<AnswerForm> m_form;
    QPointer<RichLineEditor> m_editor;
    QPointer<QWidget> m_primaryList;
    QPointer<QWidget> m_secondaryList;
    QSize m_homeSize;
    std::vector<Anchor> m_anchors;
    PageAnswers m_shownAnswers; ///< of the page as it was shown
    RewriteGuard *m_rewrites;   ///< keeps Next from replacing hand edits silently
};

/// The wizard window, created by the main window on its first use; null until then.
extern TGenerator *Generator;
