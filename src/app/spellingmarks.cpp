// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spellingmarks.h"

#include "platform/rtf/abstractwalk.h"
#include "platform/widgets/application.h"
#include "spelling/spellchecker.h"

#include <QMenu>

namespace {
constexpr int MaxSuggestions = 8;
} // namespace

SpellingMarks::SpellingMarks(QTextEdit *editor, SpellChecker &checker)
    : QObject(editor)
    , m_editor(editor)
    , m_checker(checker)
{
    connect(editor->document(), &QTextDocument::contentsChanged, this, &SpellingMarks::refresh);
    connect(&checker, &SpellChecker::dictionaryReady, this, &SpellingMarks::refresh);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        QMenu *menu = contextMenu(position);
        menu->exec(m_editor->viewport()->mapToGlobal(position));
        delete menu;
    });
}

void SpellingMarks::addMarks(const AbstractLine &line, const LanguageRun &run)
{
    if (run.language < 0 || run.length <= 0)
        return;
    for (const WordRange &range :
         m_checker.misspelled(run.language, QStringView(line.text).mid(run.start, run.length))) {
        const int start = line.position + run.start + int(range.start);
        QTextCursor cursor(m_editor->document());
        cursor.setPosition(start);
        cursor.setPosition(start + int(range.length), QTextCursor::KeepAnchor);
        m_marks.append({cursor, run.language});
    }
}

void SpellingMarks::refresh()
{
    m_marks.clear();
    // The walk joins neighbouring runs of one language, so that a word split into two runs
    // by a change of colour or style is still one word.
    for (const AbstractLine &line : walkAbstract(*m_editor->document()))
        for (const LanguageRun &run : line.runs)
            addMarks(line, run);

    QList<QTextEdit::ExtraSelection> selections;
    for (const Mark &mark : std::as_const(m_marks)) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = mark.cursor;
        selection.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        selection.format.setUnderlineColor(Qt::red);
        selections.append(selection);
    }
    m_editor->setExtraSelections(selections);
}

QMenu *SpellingMarks::contextMenu(const QPoint &position)
{
    QMenu *menu = m_editor->createStandardContextMenu(position);
    const int at = m_editor->cursorForPosition(position).position();
    const auto mark = std::find_if(m_marks.cbegin(), m_marks.cend(), [at](const Mark &m) {
        return m.cursor.selectionStart() <= at && at <= m.cursor.selectionEnd();
    });
    if (mark == m_marks.cend())
        return menu;

    const QTextCursor cursor = mark->cursor;
    const int language = mark->language;
    const QString word = cursor.selectedText();
    QAction *first = menu->actions().value(0);
    const QStringList suggestions = m_checker.suggestions(language, word).mid(0, MaxSuggestions);
    for (const QString &suggestion : suggestions) {
        QAction *action = new QAction(suggestion, menu);
        connect(action, &QAction::triggered, this, [cursor, suggestion] {
            QTextCursor replacement(cursor); // one undo step, not a deletion and an insertion
            replacement.beginEditBlock();
            replacement.insertText(suggestion);
            replacement.endEditBlock();
        });
        menu->insertAction(first, action);
    }
    if (suggestions.isEmpty()) {
        QAction *none = new QAction(QString::fromUtf8("无拼写建议(No suggestions)"), menu);
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    QAction *add = new QAction(QString::fromUtf8("加入我的词表(&Add to my words)"), menu);
    connect(add, &QAction::triggered, this, [this, language, word] {
        if (const std::optional<QString> failure = m_checker.addPersonalWord(language, word))
            Application::showError(QString::fromUtf8("无法保存我的词表(Cannot save my words):\n%1").arg(*failure));
        refresh();
    });
    QAction *ignore = new QAction(QString::fromUtf8("忽略(&Ignore)"), menu);
    connect(ignore, &QAction::triggered, this, [this, language, word] {
        m_checker.ignore(language, word);
        refresh();
    });
    menu->insertAction(first, add);
    menu->insertAction(first, ignore);
    menu->insertSeparator(first);
    return menu;
}
