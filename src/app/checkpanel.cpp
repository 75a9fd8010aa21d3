// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/checkpanel.h"

#include "app/abstractlines.h"
#include "platform/widgets/richlineeditor.h"
#include "spelling/spellchecker.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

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

CheckPanel::CheckPanel(RichLineEditor *editor, QWidget *parent)
    : QDockWidget(QString::fromUtf8("检查摘要(Check abstract)"), parent)
    , m_editor(editor)
    , m_list(new QListWidget)
    , m_tidyButton(new QPushButton(QString::fromUtf8("整理(&Tidy)")))
    , m_recheckTimer(new QTimer(this))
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
    showFindings();
    m_tidyButton->setEnabled(canTidy());
    emit checked();
}

void CheckPanel::showFindings()
{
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
    for (const CheckFinding &finding : report().findings) {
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
    for (const QStringList *notes : {&m_checker.targetsNotes(), static_cast<const QStringList *>(&m_notes)})
        for (const QString &note : *notes)
            showItem(note, -1, 0, QString());
    while (m_list->count() > row)
        delete m_list->takeItem(m_list->count() - 1);
    m_list->verticalScrollBar()->setValue(scrolled);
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
    if (m_stale) // the fixes must be those of the text as it stands
        recheck();
    tidyDocument(m_checker, *m_editor->document());
}
