// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spellingmarks.h"

#include "platform/rtf/runlanguage.h"
#include "platform/widgets/application.h"
#include "spelling/spellchecker.h"

#include <QMenu>
#include <QTextBlock>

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

void SpellingMarks::addMarks(const QTextBlock &block, QStringView text, int from, int to, int language)
{
    if (language < 0 || to <= from)
        return;
    for (const WordRange &range : m_checker.misspelled(language, text.mid(from, to - from))) {
        QTextCursor cursor(m_editor->document());
        cursor.setPosition(block.position() + from + int(range.start));
        cursor.setPosition(block.position() + from + int(range.start + range.length), QTextCursor::KeepAnchor);
        m_marks.append({cursor, language});
    }
}

void SpellingMarks::refresh()
{
    m_marks.clear();
    for (QTextBlock block = m_editor->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text(); // once a block, not once a run
        // Neighbouring runs of one language are checked together, so that a word split
        // into two runs by a change of colour or style is still one word.
        int from = 0;
        int language = -1;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentLanguage = RunLanguage::of(fragment.charFormat());
            const int start = fragment.position() - block.position();
            if (fragmentLanguage != language) {
                addMarks(block, text, from, start, language);
                from = start;
                language = fragmentLanguage;
            }
        }
        addMarks(block, text, from, block.length() - 1, language);
    }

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
