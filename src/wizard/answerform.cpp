// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/answerform.h"

#include "data/languagetable.h"
#include "data/pattern.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/formcolors.h"
#include "platform/widgets/wheelguard.h"
#include "wizard/article.h"
#include "wizard/blankedit.h"
#include "wizard/patternlabel.h"
#include "wizard/sentencejoiner.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace {
constexpr int FirstLineX = 40;
constexpr int RowHeight = 22;
constexpr int LineStep = 25;
constexpr int PatternStep = 50;
constexpr int FieldWidth = 160;
constexpr int WideFieldWidth = 320;
constexpr int Gap = 8; // after every label, blank and list
constexpr int ScrollMargin = 16;
constexpr int RightMargin = 100; // the wrap margin's distance from the form's right edge
constexpr int NoteSpacing = 3;

QFont arial(int pointSize)
{
    return QFont(QStringLiteral("Arial"), pointSize);
}

/// A pooled control's accessible name: its role and its position in the pool, as
/// "空白 3 (Blank 3)".
QString poolName(const char *role, const char *english, int position)
{
    return QString::fromUtf8("%1 %2 (%3 %2)").arg(QString::fromUtf8(role)).arg(position).arg(QLatin1String(english));
}
} // namespace

AnswerForm::AnswerForm(QScrollArea *scroller, SpellChecker &spelling)
    : m_scroller(scroller)
    , m_content(scroller->widget())
    , m_textFont10(arial(10))
    , m_textFont11(arial(11))
    , m_measure10(QFont(QStringLiteral("arial"), 10))
    , m_measure11(QFont(QStringLiteral("arial"), 11))
{
    setFormColor(m_content, QPalette::Window, Colors::cl3DLight);
    setFormColor(m_scroller->viewport(), QPalette::Window, Colors::cl3DLight);

    topY = 0;
    curY = topY;
    maxWidth = m_scroller->width() - RightMargin;

    // Creation order is the focus order: the blanks by position, then the lists.
    for (int i = 1; i <= LabelPoolSize; ++i) {
        labelPool[i] = new PatternLabel(m_content);
        labelPool[i]->setAccessibleName(poolName("标签", "Label", i));
        labelPool[i]->hide();
    }
    for (int i = 1; i <= BlankPoolSize; ++i) {
        blankPool[i] = new BlankEdit(spelling, m_content);
        blankPool[i]->setAccessibleName(poolName("空白", "Blank", i));
        blankPool[i]->hide();
        // A blank that gains or loses its mark shows or hides the note; a blank being
        // set up for a layout is still hidden and waits for the layout's end.
        QObject::connect(blankPool[i], &QLineEdit::textChanged, m_content, [this, blank = blankPool[i]] {
            if (!blank->isHidden())
                finishLayout();
        });
    }
    for (int i = 1; i <= ComboPoolSize; ++i) {
        QComboBox *list = comboPool[i] = new QComboBox(m_content);
        list->setAccessibleName(poolName("选项列表", "Choice list", i));
        list->setFont(arial(10));
        setFormColor(list, QPalette::Button, Colors::cl3DLight);
        new WheelGuard(list);
        list->hide();
    }
    m_comboHeight = comboPool[1]->sizeHint().height();

    m_codePageNote = new QLabel(
        QString::fromUtf8("红框中的字符本语种无法保存，将变成“?”(Red: not in this language; saved as '?')"), m_content);
    m_codePageNote->setAccessibleName(QString::fromUtf8("编码提示(Code page note)"));
    m_codePageNote->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_codePageNote->hide();
}

void AnswerForm::clearActives()
{
    rewind();
    for (PatternLabel *label : labelPool)
        label->hide();
    for (BlankEdit *blank : blankPool)
        blank->hide();
    for (QComboBox *list : comboPool)
        list->hide();
    m_scroller->verticalScrollBar()->setValue(0);
    finishLayout(); // a page without patterns keeps no scroll range of the page before
}

bool AnswerForm::startReflow()
{
    const int margin = m_scroller->width() - RightMargin;
    if (margin == maxWidth) {
        finishLayout(); // the height may have changed
        return false;
    }
    maxWidth = margin;
    rewind();
    // Only labels are split anew; the blanks and lists keep their focus, text and
    // selection, and are moved when the layout comes to them.
    for (PatternLabel *label : labelPool)
        label->hide();
    m_reflowing = true;
    return true;
}

void AnswerForm::endReflow()
{
    m_reflowing = false;
    finishLayout();
}

void AnswerForm::rewind()
{
    curX = FirstLineX;
    curY = topY;
    labelCount = blankCount = comboCount = activeCount = blankSlot = comboSlot = 0;
    labelDone = true;
    pendingLabel.clear();
    m_lowest = 0;
}

void AnswerForm::renderString(int charset, const std::string &pattern)
{
    PatternReader reader(charset, pattern);
    while (auto element = reader.next()) {
        switch (element->kind) {
        case PatternElement::Kind::Label:
            appendLabel(charset, element->text);
            break;
        case PatternElement::Kind::Blank:
            addblank(charset);
            break;
        case PatternElement::Kind::List:
            addCombo(charset, element->alternatives);
            break;
        }
    }
    if (!labelDone)
        finiLabel(charset);
    curX = FirstLineX;
    curY += PatternStep;
    finishLayout();
}

void AnswerForm::appendLabel(int charset, const std::string &word)
{
    // A label is closed only once it already runs past the margin, so its last word
    // may reach beyond it.
    if (!labelDone && curX + textWidth(charset, pendingLabel) > maxWidth)
        finiLabel(charset);
    if (!labelDone) {
        appendToken(charset, pendingLabel, word);
        return;
    }
    if (labelCount >= LabelPoolSize)
        return;
    ++labelCount;
    wrapUnlessRoom(textWidth(charset, word));
    labelPool[labelCount]->move(curX, curY);
    labelDone = false;
    pendingLabel = word;
}

void AnswerForm::finiLabel(int charset)
{
    if (labelDone)
        return;
    PatternLabel *label = labelPool[labelCount];
    const int width = textWidth(charset, pendingLabel) + Gap;
    label->setFont(isDoubleByte(charset) ? m_textFont11 : m_textFont10);
    label->resize(width, RowHeight);
    label->setLine(charset, std::move(pendingLabel));
    pendingLabel.clear();
    label->show();
    keepLowest(label);
    curX += width;
    addActive(anActive::Label, labelCount);
    labelDone = true;
}

void AnswerForm::addblank(int charset)
{
    if (!labelDone)
        finiLabel(charset);
    if (blankCount >= BlankPoolSize)
        return;
    BlankEdit *blank = blankPool[++blankCount];
    // The key-words blanks are wider, and wrap and advance by their own width.
    const int width = state.qNo >= lastQuestion() ? WideFieldWidth : FieldWidth;
    wrapUnlessRoom(width);
    blank->setGeometry(curX, curY, width, RowHeight);
    curX += width + Gap;
    ++blankSlot;
    if (!m_reflowing) {
        blank->setFont(isDoubleByte(charset) ? m_textFont11 : m_textFont10);
        blank->setBytes(charset, state.records[state.qNo].blanks[blankSlot]);
        blank->setLanguage(m_blankLanguage);
    }
    blank->show();
    keepLowest(blank);
    addActive(anActive::Blank, blankCount);
}

void AnswerForm::addCombo(int charset, const std::vector<std::string> &alternatives)
{
    if (!labelDone)
        finiLabel(charset);
    if (comboCount >= ComboPoolSize || comboSlot >= MaxCombos)
        return;
    QComboBox *list = comboPool[++comboCount];
    wrapUnlessRoom(FieldWidth);
    list->setGeometry(curX, curY, FieldWidth, m_comboHeight);
    curX += FieldWidth + Gap;
    list->show();
    keepLowest(list);
    ++comboSlot;
    addActive(anActive::List, comboCount);
    if (m_reflowing)
        return;

    // The alternatives as the library spells them, shown in their own language.
    list->clear();
    QStringList items;
    const int count = std::min<int>(int(alternatives.size()), MaxAlternatives);
    for (int n = 0; n < count; ++n) {
        comboTexts[comboCount][n] = alternatives[size_t(n)];
        items += CodePage::toUnicode(charset, alternatives[size_t(n)]);
    }
    list->addItems(items);
    const int selected = state.records[state.qNo].combos[comboSlot];
    list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : -1);
}

void AnswerForm::saveRecord()
{
    const int q = state.qNo;
    state.priSentence[q].clear();
    state.secSentence[q].clear();
    blankSlot = 0;
    comboSlot = 0;
    if (!state.bilingual) {
        readRange(1, activeCount, state.priLang, state.priSentence[q]);
        return;
    }
    const int split = std::min(priActiveCount, activeCount);
    readRange(1, split, state.priLang, state.priSentence[q]);
    readRange(split + 1, activeCount, state.secLang, state.secSentence[q]);
}

std::string AnswerForm::firstBlankText(int first, int last) const
{
    for (int i = first; i <= last; ++i) {
        if (actives[i].kind == anActive::Blank)
            return blankPool[actives[i].index]->bytes();
    }
    return {};
}

void AnswerForm::placeCaption(const QString &text, const QFont &font)
{
    PatternLabel *caption = labelPool[++labelCount];
    caption->setFont(font);
    caption->setLine(GB2312_CHARSET, CodePage::fromUnicode(GB2312_CHARSET, text).bytes);
    caption->setGeometry(0, curY, QFontMetrics(font).horizontalAdvance(text) + Gap, RowHeight);
    caption->show();
    curY += LineStep;
}

int AnswerForm::textWidth(int charset, const std::string &bytes) const
{
    const QFontMetrics &metrics = charset == GB2312_CHARSET || charset == RUSSIAN_CHARSET ? m_measure11 : m_measure10;
    return metrics.horizontalAdvance(CodePage::toUnicode(charset, bytes));
}

void AnswerForm::finishLayout()
{
    int lowest = m_lowest;
    bool marked = false;
    for (int i = 1; i <= activeCount && !marked; ++i)
        marked = actives[i].kind == anActive::Blank && blankPool[actives[i].index]->isMarked();
    if (marked) {
        m_codePageNote->adjustSize();
        m_codePageNote->move(0, m_lowest + NoteSpacing);
        lowest = m_codePageNote->geometry().bottom() + 1;
    }
    m_codePageNote->setVisible(marked);

    const int height = lowest + ScrollMargin;
    const bool scrolls = height > m_scroller->height();
    const int width = m_scroller->width() - (scrolls ? m_scroller->verticalScrollBar()->sizeHint().width() : 0);
    m_content->resize(width, std::max(height, m_scroller->height()));
}

void AnswerForm::addActive(int16_t kind, int index)
{
    actives[++activeCount] = {kind, int16_t(index)};
}

void AnswerForm::wrapUnlessRoom(int width)
{
    if (curX + width > maxWidth) {
        curX = 0;
        curY += LineStep;
    }
}

void AnswerForm::keepLowest(const QWidget *control)
{
    m_lowest = std::max(m_lowest, control->geometry().bottom() + 1);
}

void AnswerForm::readRange(int first, int last, int language, std::string &sentence)
{
    aRecord &record = state.records[state.qNo];
    SentenceJoiner joiner(language);
    for (int i = first; i <= last; ++i) {
        const anActive &entry = actives[i];
        switch (entry.kind) {
        case anActive::Blank: {
            std::string text = blankPool[entry.index]->bytes();
            joiner.add(SentenceJoiner::Piece::Typed, text);
            record.blanks[++blankSlot] = std::move(text);
            break;
        }
        case anActive::Label:
            joiner.add(SentenceJoiner::Piece::Fixed, labelPool[entry.index]->firstLine());
            break;
        case anActive::List: {
            const int selected = comboPool[entry.index]->currentIndex();
            if (selected >= 0)
                joiner.add(SentenceJoiner::Piece::Item, comboTexts[entry.index][selected]);
            record.combos[++comboSlot] = selected;
            break;
        }
        }
    }
    sentence = joiner.sentence();
}
