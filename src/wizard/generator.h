// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <memory>

class AnswerForm;
class RichLineEditor;

namespace Ui {
class TGenerator;
}

/// The question wizard: one question at a time, its chosen pattern laid out as labels,
/// blanks and choice lists, and the abstract rewritten into the main window's editor on
/// every Next. It is not modal and stays on top.
class TGenerator final : public QDialog
{
    Q_OBJECT

public:
    explicit TGenerator(QWidget *parent = nullptr);
    ~TGenerator() override;

    /// The main window's abstract editor and its two language lists, which are locked
    /// while the wizard is shown.
    void setMainWindowControls(RichLineEditor *editor, QWidget *primaryList, QWidget *secondaryList);

    /// The answer form of the current page; its pools of controls are created on the
    /// first call.
    AnswerForm &answerForm();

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

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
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
    std::unique_ptr<AnswerForm> m_form;
    QPointer<RichLineEditor> m_editor;
    QPointer<QWidget> m_primaryList;
    QPointer<QWidget> m_secondaryList;
};

/// The wizard window, created at start-up.
extern TGenerator *Generator;
