// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/checkpanel.h"

#include "app/abstractlines.h"
#include "app/profilelist.h"
#include "check/frenchgrammar.h"
#include "data/state.h"
#include "platform/widgets/richlineeditor.h"
#include "spelling/spellchecker.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

bool hasCjkText(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isCjkText);
}

constexpr int PositionRole = Qt::UserRole;
constexpr int LengthRole = Qt::UserRole + 1;
constexpr int FindingRole = Qt::UserRole + 2;       ///< the finding's index in the report, -1 for a note
constexpr int OtherPositionRole = Qt::UserRole + 3; ///< a second place, in the other language; -1 for none
constexpr int OtherLengthRole = Qt::UserRole + 4;
// A pasted text can bring a hundred thousand findings of one kind; the list shows the
// first of them and counts the rest, so that it costs little however long the text is.
constexpr int MaxShownOfAKind = 200;
// Typing pauses for longer than the gap between two keystrokes; Grammalecte then answers
// for a paragraph of 300 words in a tenth of a second.
constexpr int GrammarPause = 300;

QString findingText(const CheckFinding &finding)
{
    return QStringLiteral("%1 \u00B7 %2: %3")
        .arg(languageName(finding.language), kindName(finding.kind), finding.message);
}

} // namespace

CheckPanel::CheckPanel(RichLineEditor *editor, QWidget *parent)
    : QDockWidget(QString::fromUtf8("检查摘要(Check abstract)"), parent)
    , m_editor(editor)
    , m_list(new QListWidget)
    , m_profiles(new ProfileList(QString::fromLocal8Bit(state.startDir)))
    , m_tidyButton(new QPushButton(QString::fromUtf8("整理(&Tidy)")))
    , m_guidelineBox(new QComboBox)
    , m_recheckTimer(new QTimer(this))
    , m_grammar(new FrenchGrammar(this))
    , m_grammarPause(new QTimer(this))
{
    setObjectName(QStringLiteral("checkPanel"));
    auto *contents = new QWidget;
    auto *layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list->setObjectName(QStringLiteral("findingsList"));
    m_list->setAccessibleName(QString::fromUtf8("检查结果(Findings)"));
    m_list->setWordWrap(true);
    m_tidyButton->setObjectName(QStringLiteral("tidyButton"));
    m_tidyButton->setToolTip(QString::fromUtf8(
        "只改总是正确的地方：法语省音、西班牙语 al/del、空格 (Applies only the fixes that are always right)"));
    layout->addWidget(m_profiles);
    // The reporting guideline to check the answers against, besides those that apply of
    // themselves (the set's default, or one that the answers' design names).
    m_guidelineBox->setObjectName(QStringLiteral("guidelineBox"));
    m_guidelineBox->setAccessibleName(QString::fromUtf8("报告规范(Reporting guideline)"));
    m_guidelineBox->setToolTip(
        QString::fromUtf8("按报告规范检查答案 (Check the answers against a reporting guideline)"));
    connect(m_guidelineBox, &QComboBox::activated, this, [this] {
        m_checker.pickGuideline(m_guidelineBox->currentData().toString());
        recheck();
    });
    layout->addWidget(m_guidelineBox);
    layout->addWidget(m_list);
    layout->addWidget(m_tidyButton, 0, Qt::AlignRight);
    setWidget(contents);

    connect(m_list, &QListWidget::itemClicked, this, &CheckPanel::selectFinding);
    connect(m_list, &QListWidget::itemActivated, this, &CheckPanel::selectFinding);
    connect(m_tidyButton, &QPushButton::clicked, this, &CheckPanel::tidy);
    // A check of a long abstract takes a while, and a rewrite by the wizard changes the
    // text once a line: one check after the last change of a burst is enough.
    m_recheckTimer->setSingleShot(true);
    m_recheckTimer->setInterval(0);
    connect(m_recheckTimer, &QTimer::timeout, this, &CheckPanel::recheck);
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &CheckPanel::scheduleRecheck);
    m_checker.setGrammar(m_grammar);
    m_grammarPause->setSingleShot(true);
    m_grammarPause->setInterval(GrammarPause);
    connect(m_grammarPause, &QTimer::timeout, this, [this] { m_grammar->check(m_checker.lines()); });
    connect(m_grammar, &FrenchGrammar::answered, this, &CheckPanel::recheck);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CheckPanel::showFindingMenu);
    m_notes += m_profiles->errors();
    connect(m_profiles, &ProfileList::profileChanged, this, &CheckPanel::followProfile);
    followProfile();
    // The lengths count the selection too.
    connect(m_editor, &QTextEdit::selectionChanged, this, &CheckPanel::checked);
    recheck();
}

void CheckPanel::showPanel()
{
    show();
    raise();
}

void CheckPanel::scheduleRecheck()
{
    m_stale = true;
    m_recheckTimer->start();
}

void CheckPanel::recheck()
{
    m_recheckTimer->stop();
    m_stale = false;
    checkDocument(m_checker, *m_editor->document());
    m_grammarPause->start();
    showGuidelines();
    showFindings();
    m_tidyButton->setEnabled(canTidy());
    emit checked();
}

void CheckPanel::followProfile()
{
    if (const JournalProfile *profile = m_profiles->chosen())
        m_checker.chooseProfile(*profile);
    else
        m_checker.chooseSetTargets();
    scheduleRecheck();
}

void CheckPanel::showFindings()
{
    // The list is updated in place: an item that shows the same finding as before is not
    // touched, so a long list costs little on each keystroke; where the user had scrolled
    // to stays.
    const int scrolled = m_list->verticalScrollBar()->value();
    int row = 0;
    const auto showItem = [&](const QString &text, int position, int length, const QString &toolTip, int finding = -1) {
        QListWidgetItem *item = m_list->item(row++);
        if (!item)
            item = new QListWidgetItem(m_list);
        // Each setter leaves an equal value alone, without a signal.
        item->setText(text);
        item->setData(PositionRole, position);
        item->setData(LengthRole, length);
        item->setToolTip(toolTip);
        item->setData(FindingRole, finding);
        const CheckFinding *named = finding >= 0 ? &report().findings[finding] : nullptr;
        item->setData(OtherPositionRole, named ? named->otherPosition : -1);
        item->setData(OtherLengthRole, named ? named->otherLength : 0);
    };
    QMap<std::pair<int, FindingKind>, int> ofAKind;
    const QList<CheckFinding> &findings = report().findings;
    for (qsizetype i = 0; i < findings.size(); ++i) {
        const CheckFinding &finding = findings[i];
        if (++ofAKind[{finding.language, finding.kind}] > MaxShownOfAKind)
            continue;
        showItem(findingText(finding), finding.position, finding.length,
                 finding.fixes.isEmpty() ? QString() : QString::fromUtf8("整理时修正 (Tidy fixes this)"), int(i));
    }
    for (auto kind = ofAKind.cbegin(); kind != ofAKind.cend(); ++kind)
        if (kind.value() > MaxShownOfAKind)
            showItem(QStringLiteral("%1 \u00B7 %2: %3 more not listed")
                         .arg(languageName(kind.key().first), kindName(kind.key().second))
                         .arg(kind.value() - MaxShownOfAKind),
                     -1, 0, QString());
    for (const QStringList *notes : {&m_checker.targetsNotes(), static_cast<const QStringList *>(&m_notes)})
        for (const QString &note : *notes)
            showItem(note, -1, 0, QString());
    if (!m_grammar->note().isEmpty())
        showItem(m_grammar->note(), -1, 0, QString());
    while (m_list->count() > row)
        delete m_list->takeItem(m_list->count() - 1);
    m_list->verticalScrollBar()->setValue(scrolled);
}

void CheckPanel::showGuidelines()
{
    QStringList names;
    for (const Guideline &guideline : m_checker.guidelines())
        names += guideline.name;
    QStringList shown;
    for (int i = 1; i < m_guidelineBox->count(); ++i)
        shown += m_guidelineBox->itemData(i).toString();
    if (m_guidelineBox->count() > 0 && shown == names)
        return;
    m_guidelineBox->clear();
    m_guidelineBox->addItem(QString::fromUtf8("报告规范：自动(Guideline: as the answers call for)"), QString());
    for (const Guideline &guideline : m_checker.guidelines())
        m_guidelineBox->addItem(QStringLiteral("%1 (%2)").arg(guideline.name).arg(guideline.year), guideline.name);
    const int picked = m_guidelineBox->findData(m_checker.pickedGuideline());
    m_guidelineBox->setCurrentIndex(std::max(picked, 0));
    m_guidelineBox->setVisible(!names.isEmpty());
}

bool CheckPanel::canTidy() const
{
    return !m_checker.fixes().isEmpty();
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
    for (const LanguageLength &length : report().lengths) {
        const bool characters = LanguageTable[length.language].lengthUnit == LengthUnit::Characters;
        const LengthTarget &goal = length.target;
        const QString target = goal.minimum > 0 || goal.about ? describeTarget(goal) : QString::number(goal.maximum);
        const CountUnit unit = unitOf(goal, length.language);
        QString part
            = QStringLiteral("%1 %2/%3 %4")
                  .arg(languageName(length.language))
                  .arg(length.count)
                  .arg(target, unit == CountUnit::Characters ? QString::fromUtf8("字") : unitName(unit, length.count));
        if (characters)
            part += QString::fromUtf8(" (无标点 %1)").arg(length.counts.cjkWithoutPunctuation);
        parts += part;
    }
    if (m_checker.ignoredCount() > 0)
        parts += QStringLiteral("%1 ignored").arg(m_checker.ignoredCount());
    const QString selected = m_editor->textCursor().selectedText();
    if (!selected.isEmpty()) {
        const TextCounts counts = countText(selected);
        parts += hasCjkText(selected) ? QString::fromUtf8("selection %1 字").arg(counts.cjkCharacters)
                                      : QStringLiteral("selection %1 words").arg(counts.words);
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString CheckPanel::countsText() const
{
    QStringList lines;
    for (const LanguageLength &length : report().lengths) {
        const TextCounts &c = length.counts;
        QString line = QStringLiteral("%1: %2 words, %3 characters, %4 without spaces")
                           .arg(languageName(length.language))
                           .arg(c.words)
                           .arg(c.characters)
                           .arg(c.charactersWithoutSpaces);
        if (LanguageTable[length.language].lengthUnit == LengthUnit::Characters)
            line += QString::fromUtf8(", %1 字, %2 without punctuation")
                        .arg(c.cjkCharacters)
                        .arg(c.cjkWithoutPunctuation);
        lines += line;
    }
    return lines.join(u'\n');
}

void CheckPanel::selectFinding(QListWidgetItem *item)
{
    int position = item->data(PositionRole).toInt();
    int length = item->data(LengthRole).toInt();
    if (position < 0) {
        const int finding = item->data(FindingRole).toInt();
        if (finding >= 0 && finding < report().findings.size() && report().findings[finding].question > 0)
            emit questionClicked(report().findings[finding].question, report().findings[finding].language);
        return;
    }
    // A finding that names two places selects the other one when its first is selected.
    const QTextCursor selected = m_editor->textCursor();
    if (item->data(OtherPositionRole).toInt() >= 0 && selected.selectionStart() == position
        && selected.selectionEnd() == position + length) {
        position = item->data(OtherPositionRole).toInt();
        length = item->data(OtherLengthRole).toInt();
    }
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(std::min(position, m_editor->document()->characterCount() - 1));
    cursor.setPosition(std::min(position + length, m_editor->document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    m_editor->setFocus();
}

void CheckPanel::showFindingMenu(const QPoint &at)
{
    QListWidgetItem *item = m_list->itemAt(at);
    const int index = item ? item->data(FindingRole).toInt() : -1;
    auto *menu = new QMenu(m_list);
    menu->setObjectName(QStringLiteral("findingMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (index >= 0 && index < report().findings.size()) {
        const CheckFinding finding = report().findings[index];
        menu->addAction(QString::fromUtf8("忽略此项(&Ignore this finding)"), this, [this, finding] {
            m_checker.ignore(finding);
            recheck();
        });
        menu->addAction(QString::fromUtf8("忽略此类(Ignore all &%1 findings in %2)")
                            .arg(kindName(finding.kind), languageName(finding.language)),
                        this, [this, finding] {
                            m_checker.ignoreKind(finding.language, finding.kind);
                            recheck();
                        });
    }
    QAction *showAll = menu->addAction(QString::fromUtf8("显示已忽略项(&Show ignored findings)"), this, [this] {
        m_checker.clearIgnored();
        recheck();
    });
    showAll->setEnabled(m_checker.ignoredCount() > 0);
    menu->popup(m_list->viewport()->mapToGlobal(at));
}

void CheckPanel::tidy()
{
    if (m_stale) // the fixes must be those of the text as it stands
        recheck();
    tidyDocument(m_checker, *m_editor->document());
}
