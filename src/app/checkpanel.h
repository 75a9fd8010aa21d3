// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractchecker.h"

#include <QDockWidget>

class FrenchGrammar;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class ProfileList;
class RichLineEditor;

/// The check of the abstract beside the editor: the findings of every language, checked
/// again once the text has changed (once for a burst of changes, such as the wizard's
/// rewrite of the abstract line by line), a click on one selecting its text, its context
/// menu ignoring it or its kind; French paragraphs go to Grammalecte when typing pauses,
/// and its findings join the list as they come; Tidy applies the fixes that are always right, of the
/// findings not ignored, as one undo step. The window that docks it gives it its
/// commands and shows its lengths.
class CheckPanel final : public QDockWidget
{
    Q_OBJECT

public:
    /// Checks the abstract in `editor` now, and again when control returns to the event
    /// loop after its text has changed.
    explicit CheckPanel(RichLineEditor *editor, QWidget *parent = nullptr);

    /// The last check; recheck() brings it up to date at once.
    const CheckReport &report() const { return m_checker.report(); }
    /// Whether the text has changed since the last check, which is then due.
    bool checkPending() const { return m_stale; }
    /// Whether tidy would change the abstract as it was last checked.
    bool canTidy() const;
    /// Each language's length against its target, and the selection's when there is one:
    /// "中文 268/about 400 字 (无标点 250) · English 231/249 words · selection 12 words".
    QString lengthsText() const;
    /// Every count of each language, a line each: words, characters with and without
    /// spaces, and in Chinese and Japanese 字 with and without punctuation.
    QString countsText() const;

    QListWidget *list() const { return m_list; }
    FrenchGrammar *grammar() const { return m_grammar; }
    /// The rules the check follows: the chosen journal profile's over the set's targets.
    const JournalProfile &profile() const { return m_checker.profile(); }
    /// The choice of journal profile that the check follows.
    ProfileList *profiles() const { return m_profiles; }

public slots:
    /// Shows the panel and brings it to the front.
    void showPanel();
    /// Checks the abstract again now and shows the result.
    void recheck();
    /// Applies the always-right fixes of the text as it stands as one undo step.
    void tidy();
    /// Says, from now on, that a language is not spell checked because no dictionary of
    /// it is installed.
    void noteMissingDictionary(int language);

signals:
    /// The abstract has been checked again; the report, canTidy and lengthsText follow it.
    void checked();
    /// A finding about the answers of `question` in `language`, which has no place in the
    /// text, was clicked.
    void questionClicked(int question, int language);

private:
    void scheduleRecheck();
    void selectFinding(QListWidgetItem *item);
    /// The menu of the finding at `at` in the list: ignore it, ignore its kind, show the
    /// ignored ones again.
    void showFindingMenu(const QPoint &at);
    void showFindings();
    void followProfile();
    /// Offers the reporting guidelines of the chosen set, keeping the one picked.
    void showGuidelines();

    RichLineEditor *m_editor;
    QListWidget *m_list;
    ProfileList *m_profiles;
    QPushButton *m_tidyButton;
    QComboBox *m_guidelineBox;
    AbstractChecker m_checker;
    QTimer *m_recheckTimer;
    FrenchGrammar *m_grammar;
    QTimer *m_grammarPause; ///< French grammar is asked once typing pauses
    bool m_stale = false;   ///< the text has changed since the last check
    QStringList m_notes;
};
