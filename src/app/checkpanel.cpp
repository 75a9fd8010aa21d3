// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/checkpanel.h"

#include "app/abstractlines.h"
#include "check/answercheck.h"
#include "check/tidy.h"
#include "data/state.h"
#include "platform/richlineeditor.h"
#include "platform/runlanguage.h"
#include "spelling/spellchecker.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int PositionRole = Qt::UserRole;
constexpr int LengthRole = Qt::UserRole + 1;
// A pasted text can bring a hundred thousand findings of one kind; the list shows the
// first of them and counts the rest, so that it costs little however long the text is.
constexpr int MaxShownOfAKind = 200;

QString findingText(const CheckFinding &finding)
{
    return QStringLiteral("%1 \u00B7 %2: %3")
        .arg(languageName(finding.language), kindName(finding.kind), finding.message);
}

} // namespace

CheckPanel::CheckPanel(QMainWindow *window, RichLineEditor *editor, QMenu *menu, QFrame *toolBar, QToolButton *model,
                       QStatusBar *status)
    : QDockWidget(QString::fromUtf8("检查摘要(Check abstract)"), window)
    , m_editor(editor)
    , m_list(new QListWidget)
    , m_tidyButton(new QPushButton(QString::fromUtf8("整理(&Tidy)")))
    , m_lengths(new QLabel)
{
    setObjectName(QStringLiteral("CheckPanel"));
    auto *contents = new QWidget;
    auto *layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list->setObjectName(QStringLiteral("lbFindings"));
    m_list->setAccessibleName(QString::fromUtf8("检查结果(Findings)"));
    m_list->setWordWrap(true);
    m_tidyButton->setObjectName(QStringLiteral("btTidy"));
    m_tidyButton->setToolTip(QString::fromUtf8(
        "只改总是正确的地方：法语省音、西班牙语 al/del、空格 (Applies only the fixes that are always right)"));
    layout->addWidget(m_list);
    layout->addWidget(m_tidyButton, 0, Qt::AlignRight);
    setWidget(contents);
    window->addDockWidget(Qt::RightDockWidgetArea, this);
    hide();

    m_lengths->setObjectName(QStringLiteral("Lengths"));
    m_lengths->setAccessibleName(QString::fromUtf8("摘要长度(Length)"));
    status->addPermanentWidget(m_lengths);

    setupActions(menu, toolBar, model);
    connect(m_list, &QListWidget::itemClicked, this, &CheckPanel::selectFinding);
    connect(m_list, &QListWidget::itemActivated, this, &CheckPanel::selectFinding);
    connect(m_tidyButton, &QPushButton::clicked, this, &CheckPanel::tidy);
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &CheckPanel::recheck);
    recheck();
}

void CheckPanel::setupActions(QMenu *menu, QFrame *toolBar, QToolButton *model)
{
    const QIcon picture(QStringLiteral(":/pictures/check.png"));
    m_checkAction = new QAction(picture, QString::fromUtf8("检查摘要(&Check abstract)"), this);
    m_checkAction->setObjectName(QStringLiteral("Check1"));
    m_checkAction->setShortcut(QKeySequence(Qt::Key_F7));
    m_tidyAction = new QAction(QString::fromUtf8("整理摘要(&Tidy abstract)"), this);
    m_tidyAction->setObjectName(QStringLiteral("Tidy1"));
    menu->addSeparator();
    menu->addAction(m_checkAction);
    menu->addAction(m_tidyAction);
    connect(m_checkAction, &QAction::triggered, this, &CheckPanel::showPanel);
    connect(m_tidyAction, &QAction::triggered, this, &CheckPanel::tidy);

    // A flat picture button like the others, after the tool bar's last control.
    auto *button = new QToolButton(toolBar);
    button->setObjectName(QStringLiteral("btnCheck"));
    button->setAccessibleName(QString::fromUtf8("检查(Check)"));
    button->setToolTip(QString::fromUtf8("检查(Check)"));
    button->setIcon(picture);
    button->setIconSize(model->iconSize());
    button->setFixedSize(model->size().expandedTo(model->minimumSize()));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    if (auto *bar = qobject_cast<QBoxLayout *>(toolBar->layout())) {
        // Before the stretch that ends the bar, if it has one.
        int end = bar->count();
        if (end > 0 && bar->itemAt(end - 1)->spacerItem())
            --end;
        bar->insertSpacing(end, 6);
        bar->insertWidget(end + 1, button, 0, Qt::AlignTop);
    }
    connect(button, &QToolButton::clicked, this, &CheckPanel::showPanel);
}

void CheckPanel::showPanel()
{
    show();
    raise();
}

const Targets &CheckPanel::targets()
{
    // Read on the first check, then again only when another template set is chosen.
    if (m_targetsPath != state.templatePath) {
        m_targetsPath = state.templatePath;
        const TargetsReading reading = readTargetsOfSet(QString::fromLocal8Bit(*m_targetsPath));
        m_targets = reading.targets;
        m_targetsNotes.clear();
        for (const TargetsError &error : reading.errors)
            m_targetsNotes += targetsErrorText(error);
    }
    return m_targets;
}

void CheckPanel::recheck()
{
    // Findings from the answers belong to the rewrite that used them, until the next one.
    const int rewrites = RunLanguage::rewrites(*m_editor->document());
    if (rewrites != m_rewrites) {
        m_answers = rewrites > 0 ? answerFindings(state) : QList<CheckFinding>{};
        m_rewrites = rewrites;
    }
    m_report = checkDocument(*m_editor->document(), targets(), m_answers);

    // The list is updated in place: an item that shows the same finding as before is not
    // touched, so a long list costs little on each keystroke; where the user had scrolled
    // to stays.
    const int scrolled = m_list->verticalScrollBar()->value();
    int row = 0;
    const auto showItem = [&](const QString &text, int position, int length, const QString &toolTip) {
        QListWidgetItem *item = m_list->item(row++);
        if (!item)
            item = new QListWidgetItem(m_list);
        // Each setter leaves an equal value alone, without a signal.
        item->setText(text);
        item->setData(PositionRole, position);
        item->setData(LengthRole, length);
        item->setToolTip(toolTip);
    };
    QMap<std::pair<int, FindingKind>, int> ofAKind;
    for (const CheckFinding &finding : m_report.findings) {
        if (++ofAKind[{finding.language, finding.kind}] > MaxShownOfAKind)
            continue;
        showItem(findingText(finding), finding.position, finding.length,
                 finding.fixes.isEmpty() ? QString() : QString::fromUtf8("整理时修正 (Tidy fixes this)"));
    }
    for (auto kind = ofAKind.cbegin(); kind != ofAKind.cend(); ++kind)
        if (kind.value() > MaxShownOfAKind)
            showItem(QStringLiteral("%1 \u00B7 %2: %3 more not listed")
                         .arg(languageName(kind.key().first), kindName(kind.key().second))
                         .arg(kind.value() - MaxShownOfAKind),
                     -1, 0, QString());
    for (const QStringList *notes : {&m_targetsNotes, &m_notes})
        for (const QString &note : *notes)
            showItem(note, -1, 0, QString());
    while (m_list->count() > row)
        delete m_list->takeItem(m_list->count() - 1);
    m_list->verticalScrollBar()->setValue(scrolled);
    const bool tidyable = !tidyChanges(m_report.findings).isEmpty();
    m_tidyButton->setEnabled(tidyable);
    m_tidyAction->setEnabled(tidyable);
    m_lengths->setText(lengthsText());
}

void CheckPanel::noteMissingDictionary(int language)
{
    m_notes
        += QStringLiteral("%1 \u00B7 spelling: no dictionary is installed, so this language is not spell checked (%2)")
               .arg(languageName(language), SpellChecker::dictionaryPackages(language).join(QStringLiteral(", ")));
    recheck();
}

QString CheckPanel::lengthsText() const
{
    QStringList parts;
    for (const LanguageLength &length : m_report.lengths) {
        const bool characters = isDoubleByte(LanguageTable[length.language].charset);
        const QString target
            = length.target.minimum > 0 ? describeTarget(length.target) : QString::number(length.target.maximum);
        parts += QStringLiteral("%1 %2/%3 %4")
                     .arg(languageName(length.language))
                     .arg(length.count)
                     .arg(target, characters ? QString::fromUtf8("字") : QStringLiteral("words"));
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

void CheckPanel::selectFinding(QListWidgetItem *item)
{
    const int position = item->data(PositionRole).toInt();
    if (position < 0)
        return;
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(std::min(position, m_editor->document()->characterCount() - 1));
    cursor.setPosition(std::min(position + item->data(LengthRole).toInt(), m_editor->document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    m_editor->setFocus();
}

void CheckPanel::tidy()
{
    recheck();
    applyToDocument(*m_editor->document(), tidyChanges(m_report.findings));
}
