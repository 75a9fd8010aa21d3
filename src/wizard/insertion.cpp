// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/insertion.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "platform/rtf/runlanguage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/formcolors.h"
#include "platform/widgets/richlineeditor.h"
#include "platform/widgets/showform.h"
#include "ui_insertion.h"
#include "wizard/article.h"
#include "wizard/codepagemark.h"

#include <QKeyEvent>
#include <QTextCharFormat>

TInsertion *Insertion = nullptr;

TInsertion::TInsertion(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TInsertion>())
{
    m_ui->setupUi(this);
    useInstalledFaces(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(329, 318);
    setFormColor(this, QPalette::Window, Colors::clBtnFace);

    for (RichLineEditor *editor : {m_ui->pEditor, m_ui->sEditor}) {
        setFormColor(editor, QPalette::Base, Colors::lightYellow);
        editor->installEventFilter(this);
    }
    connect(m_ui->pEditor, &QTextEdit::textChanged, this, [this] { markEditor(m_ui->pEditor, state.priLang); });
    connect(m_ui->sEditor, &QTextEdit::textChanged, this, [this] { markEditor(m_ui->sEditor, state.secLang); });
    connect(m_ui->Button1, &QPushButton::clicked, this, &TInsertion::Button1Click);
}

TInsertion::~TInsertion() = default;

void TInsertion::openForCurrentQuestion()
{
    showForm(this);
    m_ui->lbSec->setEnabled(state.bilingual);
    m_ui->sEditor->setEnabled(state.bilingual);
    loadEditor(m_ui->pEditor, state.priLang, state.priInsert[state.qNo]);
    if (state.bilingual)
        loadEditor(m_ui->sEditor, state.secLang, state.secInsert[state.qNo]);
}

QList<RichLineEditor *> TInsertion::editors() const
{
    return {m_ui->pEditor, m_ui->sEditor};
}

bool TInsertion::eventFilter(QObject *watched, QEvent *event)
{
    // Enter does not break lines in the editors: it presses "确定(OK)".
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_ui->Button1->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TInsertion::Button1Click()
{
    const int q = state.qNo;
    state.priInsert[q] = stringsToText(*m_ui->pEditor, LanguageTable[size_t(state.priLang)].charset);
    if (state.bilingual)
        state.secInsert[q] = stringsToText(*m_ui->sEditor, LanguageTable[size_t(state.secLang)].charset);
    close();
}

void TInsertion::loadEditor(RichLineEditor *editor, int language, const std::string &text)
{
    const LanguageRow &row = LanguageTable[size_t(language)];
    editor->setAttributes({QStringLiteral("arial"), row.fontSize, row.charset, Colors::clBlack, false});
    editor->clearLines();
    if (!text.empty())
        editor->addLine(text);
    // Its text and what is typed into it are in its language, whatever their script, so
    // spelling judges them by that language's dictionary.
    RunLanguage::setLines(*editor->document(), 0, editor->lineCount() - 1, language);
    QTextCharFormat typed;
    RunLanguage::set(typed, language);
    editor->mergeCurrentCharFormat(typed);
    markEditor(editor, language);
}

void TInsertion::markEditor(RichLineEditor *editor, int language)
{
    markUnencodable(editor, LanguageTable[size_t(language)].charset, editor->toPlainText());
}
