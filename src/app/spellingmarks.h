// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextEdit>

class QMenu;
class SpellChecker;
struct AbstractLine;
struct LanguageRun;

/// Underlines the misspelled words of an editor by their language, as walkAbstract gives it
/// with the program's working state. The marks
/// are the editor's extra selections, drawn over the text and never part of the document:
/// they do not mark it unsaved, enter the undo history or reach a saved, copied or printed
/// document. The editor's context menu offers the dictionary's suggestions for a marked
/// word, "add to my words" and "ignore".
class SpellingMarks final : public QObject
{
    Q_OBJECT

public:
    explicit SpellingMarks(QTextEdit *editor, SpellChecker &checker);

    /// The marked words, each with the language of its run.
    struct Mark
    {
        QTextCursor cursor;
        int language;
    };
    const QList<Mark> &marks() const { return m_marks; }

    /// Marks the editor's words again, as after a change.
    void refresh();

    /// The editor's context menu at `position` (viewport coordinates), with the spelling
    /// entries first when a marked word lies there.
    QMenu *contextMenu(const QPoint &position);

private:
    /// Marks the misspelled words of one run of a line of the abstract.
    void addMarks(const AbstractLine &line, const LanguageRun &run);

    QTextEdit *m_editor;
    SpellChecker &m_checker;
    QList<Mark> m_marks;
};
