// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/abstractcheck.h"

#include <QDockWidget>

#include <optional>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class RichLineEditor;

/// The check of the abstract beside the editor: the findings of every language, checked
/// again on every change of the text, a click on one selecting its text; Tidy applies the
/// fixes that are always right as one undo step. The status bar gets a panel with each
/// language's length against its target.
class CheckPanel final : public QDockWidget
{
    Q_OBJECT

public:
    /// Docks itself in `window` (hidden), adds its commands to `menu`, a button like
    /// `model` at the end of the tool bar `toolBar` (its other controls keep their
    /// places), and its panel to `status`.
    CheckPanel(QMainWindow *window, RichLineEditor *editor, QMenu *menu, QFrame *toolBar, QToolButton *model,
               QStatusBar *status);

    /// The last check.
    const CheckReport &report() const { return m_report; }
    /// The status bar's panel text: "中文 268/200–300 字 · English 231/249 words".
    QString lengthsText() const;

    QAction *checkAction() const { return m_checkAction; }
    QAction *tidyAction() const { return m_tidyAction; }
    QListWidget *list() const { return m_list; }
    /// The lines of the set's targets file that could not be read, as the library tool
    /// words them; shown after the findings.
    const QStringList &targetsNotes() const { return m_targetsNotes; }

public slots:
    /// Shows the panel and brings it to the front.
    void showPanel();
    /// Checks the abstract again and shows the result.
    void recheck();
    /// Applies the always-right fixes as one undo step.
    void tidy();
    /// Says, from now on, that a language is not spell checked because no dictionary of
    /// it is installed.
    void noteMissingDictionary(int language);

private:
    void setupActions(QMenu *menu, QFrame *toolBar, QToolButton *model);
    void selectFinding(QListWidgetItem *item);
    const Targets &targets();

    RichLineEditor *m_editor;
    QListWidget *m_list;
    QPushButton *m_tidyButton;
    QLabel *m_lengths;
    QAction *m_checkAction = nullptr;
    QAction *m_tidyAction = nullptr;
    CheckReport m_report;
    QList<CheckFinding> m_answers;
    QStringList m_notes;
    QStringList m_targetsNotes;
    int m_rewrites = -1;
    std::optional<std::string> m_targetsPath; ///< the set whose targets were read, none before the first
    Targets m_targets;
};
