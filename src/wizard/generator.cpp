// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/generator.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/formcolors.h"
#include "platform/widgets/richlineeditor.h"
#include "platform/widgets/wheelguard.h"
#include "ui_generator.h"
#include "wizard/answerform.h"
#include "wizard/article.h"
#include "wizard/handedits.h"
#include "wizard/insertion.h"
#include "wizard/linkedchoices.h"
#include "wizard/patternlabel.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QShowEvent>

#include <algorithm>
#include <string>

TGenerator *Generator = nullptr;

namespace {
TextAttributes questionAttributes(const LanguageRow &language, bool heading)
{
    if (heading)
        return {QStringLiteral("Arial"), language.fontSize + 3, language.charset, Colors::clBlue, true};
    return {QStringLiteral("Arial"), language.fontSize, language.charset, Colors::clBlack, false};
}

QString skippedNote()
{
    return QString::fromUtf8("此题已跳过(Skipped)：不改动本页，继续(Next)就不为它写句子"
                             "(Next writes no sentence for it unless you change this page)");
}

const LanguageRow &primaryLanguage()
{
    return LanguageTable[size_t(state.priLang)];
}

const LanguageRow &secondaryLanguage()
{
    return LanguageTable[size_t(state.secLang)];
}
} // namespace

TGenerator::TGenerator(SpellChecker &spelling, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TGenerator>())
    , m_spelling(spelling)
{
    m_ui->setupUi(this);
    m_rewrites = new RewriteGuard(this);
    useInstalledFaces(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The form's own size is the smallest; the user may enlarge the window from there.
    m_homeSize = size();
    setMinimumSize(m_homeSize);
    m_anchors = {
        {m_ui->reQuestion, m_ui->reQuestion->geometry(), GrowWide | GrowWithPanel},
        {m_ui->btBack, m_ui->btBack->geometry(), MoveDown},
        {m_ui->btInsert, m_ui->btInsert->geometry(), MoveDown},
        {m_ui->btSkip, m_ui->btSkip->geometry(), MoveRight | MoveDown},
        {m_ui->btNext, m_ui->btNext->geometry(), MoveRight | MoveDown},
        {m_ui->cbSelect, m_ui->cbSelect->geometry(), GrowWide | MoveDown},
        {m_ui->Scroller, m_ui->Scroller->geometry(), GrowWide | MoveDown | GrowWithForm},
        // Rewrite now, shown while rewriting is paused, fills the gap between Insert and Skip.
        {m_rewrites->rewriteNowButton(),
         QRect(QPoint(m_ui->btInsert->geometry().right() + 3, m_ui->btInsert->y()),
               QPoint(m_ui->btSkip->x() - 3, m_ui->btInsert->geometry().bottom())),
         MoveDown},
    };
    m_rewrites->rewriteNowButton()->setFont(m_ui->btInsert->font());
    setFormColor(this, QPalette::Window, Colors::cl3DLight);
    setFormColor(m_ui->reQuestion, QPalette::Base, Colors::cl3DLight);
    setFormColor(m_ui->cbSelect, QPalette::Button, Colors::cl3DLight);
    m_ui->reQuestion->setUndoRedoEnabled(false);
    m_ui->cbSelect->setAttribute(Qt::WA_InputMethodEnabled, false);
    new WheelGuard(m_ui->cbSelect);
    // Tab goes from the pattern list straight to the first blank; the form scrolls to
    // the control that takes the focus.
    m_ui->Scroller->setFocusPolicy(Qt::NoFocus);

    // Enter always means Next (Done): a dialog's push button would otherwise take Enter
    // once it has the focus, and one click on Skip would make Enter skip page after page.
    for (QPushButton *button : {m_ui->btBack, m_ui->btSkip, m_ui->btInsert})
        button->setAutoDefault(false);
    m_ui->btNext->setAutoDefault(false);
    m_ui->btNext->setDefault(true);

    connect(m_ui->btNext, &QPushButton::clicked, this, &TGenerator::btNextClick);
    connect(m_ui->btSkip, &QPushButton::clicked, this, &TGenerator::btSkipClick);
    connect(m_ui->btBack, &QPushButton::clicked, this, &TGenerator::btBackClick);
    connect(m_ui->btInsert, &QPushButton::clicked, this, &TGenerator::btInsertClick);
    // A pick by the user only; setting the selection from code changes no answers.
    connect(m_ui->cbSelect, &QComboBox::activated, this, &TGenerator::cbSelectChange);
    connect(m_rewrites, &RewriteGuard::rewriteNow, this, [this] {
        // The abstract as the last Next would have written it.
        WorkingState written = state;
        written.qNo = m_rewrites->pendingQuestion();
        if (m_editor)
            ::renderArticle(*m_editor, written);
    });
}

TGenerator::~TGenerator() = default;

AnswerForm &TGenerator::answerForm()
{
    // The pools are built when the first page is laid out, not at start-up.
    if (!m_form) {
        m_form = std::make_unique<AnswerForm>(m_ui->Scroller, m_spelling);
        linkChoices(*m_form);
    }
    return *m_form;
}

TInsertion *TGenerator::insertionEditor()
{
    if (!Insertion) {
        Insertion = new TInsertion;
        // Closing the main window ends the program, whatever else is on the screen.
        Insertion->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return Insertion;
}

void TGenerator::setMainWindowControls(RichLineEditor *editor, QWidget *primaryList, QWidget *secondaryList)
{
    m_editor = editor;
    m_primaryList = primaryList;
    m_secondaryList = secondaryList;
}

void TGenerator::ShowQuestion(int16_t n)
{
    const aQuestion &question = state.priTemplate.questions[n];
    const aQuestion &secQuestion = state.secTemplate.questions[n];
    const bool bilingual = state.bilingual;
    RichLineEditor *panel = m_ui->reQuestion;
    panel->beginEditBlock(); // the panel is laid out once, not after every line
    panel->clearLines();
    if (state.skipped[n]) {
        panel->setAttributes({QStringLiteral("Arial"), 10, GB2312_CHARSET, Colors::clNavy, true});
        panel->addLine(CodePage::fromUnicode(GB2312_CHARSET, skippedNote()).bytes);
    }
    // Each line in the primary language, then in two-language mode the same in the secondary.
    const auto addLines = [&](bool heading, std::string_view primary, std::string_view secondary) {
        panel->setAttributes(questionAttributes(primaryLanguage(), heading));
        panel->addLine(primary);
        if (bilingual) {
            panel->setAttributes(questionAttributes(secondaryLanguage(), heading));
            panel->addLine(secondary);
        }
    };
    const std::string number = std::to_string(n) + ". ";
    addLines(true, number + question.text, number + secQuestion.text);
    addLines(false, primaryLanguage().sampleLabel, secondaryLanguage().sampleLabel);
    const int samples = std::min<int>(question.sampleCount, MaxSamples);
    for (int k = 1; k <= samples; ++k)
        addLines(false, question.samples[k], secQuestion.samples[k]);
    panel->endEditBlock();

    QStringList patterns;
    const int choices = std::min<int>(question.choiceCount, MaxChoices);
    for (int k = 1; k <= choices; ++k)
        patterns += CodePage::toUnicode(primaryLanguage().charset, question.choices[k]);
    QComboBox *list = m_ui->cbSelect;
    list->clear();
    list->addItems(patterns);
    const int choice = state.records[n].choice;
    list->setCurrentIndex(choice >= 0 && choice < list->count() ? choice : -1);
    renderAnswer();
    m_shownAnswers = answersOf(n);
}

TGenerator::PageAnswers TGenerator::answersOf(int n)
{
    return {state.records[n], state.priInsert[n], state.secInsert[n]};
}

void TGenerator::readPageBack()
{
    const int q = state.qNo;
    saveRecord();
    // A skipped page that the user left as it was stays skipped, and says nothing.
    if (state.skipped[q] && answersOf(q) == m_shownAnswers) {
        state.priSentence[q].clear();
        state.secSentence[q].clear();
        return;
    }
    state.skipped[q] = false;
}

void TGenerator::renderAnswer()
{
    AnswerForm &form = answerForm();
    form.clearActives();
    const int q = state.qNo;
    const bool last = q >= lastQuestion();
    m_ui->btBack->setEnabled(q != 1);
    m_ui->btNext->setText(last ? QString::fromUtf8("完成(&Done)") : QString::fromUtf8("继续(&Next)>>"));
    m_ui->cbSelect->setEnabled(!last);
    m_ui->btSkip->setEnabled(!last);
    layOutPage();
}

void TGenerator::layOutPage()
{
    AnswerForm &form = answerForm();
    const int q = state.qNo;
    if (q >= lastQuestion())
        form.placeCaption(QString::fromUtf8("关键词(Key words):"), QFont(QStringLiteral("arial"), 12));

    // A stored position that names no pattern (possible through a custom template)
    // lays out nothing.
    const int s = m_ui->cbSelect->currentIndex();
    const bool chosen = s >= 0 && s < m_ui->cbSelect->count();
    form.setBlankLanguage(state.priLang);
    if (chosen)
        form.renderString(primaryLanguage().charset, state.priTemplate.questions[q].choices[s + 1]);
    form.priActiveCount = form.activeCount;
    form.setBlankLanguage(state.secLang);
    if (chosen && state.bilingual)
        form.renderString(secondaryLanguage().charset, state.secTemplate.questions[q].choices[s + 1]);
}

void TGenerator::saveRecord()
{
    answerForm().saveRecord();
}

void TGenerator::renderArticle()
{
    if (m_editor)
        ::renderArticle(*m_editor);
}

void TGenerator::restart()
{
    FormShow();
}

void TGenerator::clickNext()
{
    m_ui->btNext->click();
}

void TGenerator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TGenerator::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void TGenerator::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TGenerator::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void TGenerator::placeControls()
{
    // The question panel and the answer form share the extra height, the form taking the
    // odd pixel; both take the extra width.
    const int extraWidth = width() - m_homeSize.width();
    const int extraHeight = height() - m_homeSize.height();
    const int panelExtra = extraHeight / 2;
    for (const Anchor &anchor : m_anchors) {
        QRect place = anchor.home;
        if (anchor.follow & GrowWide)
            place.setWidth(place.width() + extraWidth);
        if (anchor.follow & MoveRight)
            place.translate(extraWidth, 0);
        if (anchor.follow & MoveDown)
            place.translate(0, panelExtra);
        if (anchor.follow & GrowWithPanel)
            place.setHeight(place.height() + panelExtra);
        if (anchor.follow & GrowWithForm)
            place.setHeight(place.height() + extraHeight - panelExtra);
        anchor.control->setGeometry(place);
    }
    if (m_form && m_form->startReflow()) {
        layOutPage();
        m_form->endReflow();
    }
}

void TGenerator::FormShow()
{
    state.qNo = 1;
    state.priKeywords.clear();
    state.secKeywords.clear();
    m_rewrites->startRun();
    ShowQuestion(state.qNo);
    setLanguageListsEnabled(false);
}

void TGenerator::FormClose()
{
    setLanguageListsEnabled(true);
}

void TGenerator::cbSelectChange()
{
    // Opening the list to read the patterns and picking the one shown keeps the answers.
    if (m_ui->cbSelect->currentIndex() == state.records[state.qNo].choice)
        return;
    clearRecord();
    renderAnswer();
}

void TGenerator::clearRecord()
{
    aRecord &record = state.records[state.qNo];
    record = aRecord{};
    record.choice = m_ui->cbSelect->currentIndex();
}

void TGenerator::btNextClick()
{
    const bool last = state.qNo >= lastQuestion();
    readPageBack();
    if (last) {
        // The key words are the first blank of each language's pattern.
        const AnswerForm &form = answerForm();
        state.priKeywords = form.firstBlankText(1, form.priActiveCount);
        if (state.bilingual)
            state.secKeywords = form.firstBlankText(form.priActiveCount + 1, form.activeCount);
    }
    if (m_editor && m_rewrites->mayRewrite(*m_editor->document(), state.qNo))
        renderArticle();
    if (last) {
        close();
        return;
    }
    ++state.qNo;
    ShowQuestion(state.qNo);
}

void TGenerator::btSkipClick()
{
    if (state.qNo >= lastQuestion())
        return;
    state.priSentence[state.qNo].clear();
    state.secSentence[state.qNo].clear();
    state.skipped[state.qNo] = true;
    ++state.qNo;
    ShowQuestion(state.qNo);
}

void TGenerator::btBackClick()
{
    if (state.qNo <= 1)
        return;
    readPageBack();
    --state.qNo;
    ShowQuestion(state.qNo);
}

void TGenerator::goToQuestion(int n)
{
    if (n < 1 || n > lastQuestion() || n == state.qNo)
        return;
    readPageBack();
    state.qNo = int16_t(n);
    ShowQuestion(state.qNo);
}

void TGenerator::btInsertClick()
{
    insertionEditor()->openForCurrentQuestion();
}

void TGenerator::setLanguageListsEnabled(bool enabled)
{
    if (m_primaryList)
        m_primaryList->setEnabled(enabled);
    if (m_secondaryList)
        m_secondaryList->setEnabled(enabled);
}
