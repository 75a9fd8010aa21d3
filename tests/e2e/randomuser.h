// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "e2e/expectedabstract.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class ScriptedDialogs;

/// A person who uses every window of the program at random, the same way for the same
/// seed: picks in the main window's lists, its commands with their dialogs answered at
/// random, typing (also characters that a language's code page cannot hold), the
/// wizard's lists and buttons, insertions, closing and reopening windows. After each
/// action it can tell which of the program's promises are broken.
class RandomUser
{
public:
    /// Works in the start directory `folder`, answering dialogs through `dialogs`.
    /// The windows must be up.
    RandomUser(uint32_t seed, ScriptedDialogs &dialogs, const QString &folder);

    /// Does one action that a person can do now, and logs it.
    void act();
    /// The promises that the last action broke; empty when all hold.
    QStringList brokenPromises();
    /// The actions done so far, one a line.
    const QStringList &log() const { return m_log; }

private:
    struct Action
    {
        const char *name;
        int weight;
        bool (RandomUser::*available)() const;
        void (RandomUser::*run)();
    };
    /// The answers on the wizard's page just before Next.
    struct Page
    {
        int question = 0;
        int pattern = -1;
        PatternAnswers primary;
        PatternAnswers secondary;
    };

    /// A file that a save dialog was answered with, and what it held before.
    struct SaveChoice
    {
        QString name;
        bool writes = false; ///< neither cancelled nor refused to overwrite
        QByteArray before;
    };

    static const std::vector<Action> &actions();

    bool always() const { return true; }
    bool wizardShown() const;
    bool insertionShown() const;

    // The main window.
    void pickSet();
    void pickMode();
    void pickLanguage();
    void newAbstract();
    void modifyAbstract();
    void openTemplate();
    /// Answers the next save dialog with `first`, `second` or Cancel, and the question
    /// whether to overwrite at random.
    SaveChoice answerSaveDialog(const char *what, const QString &first, const QString &second);
    void saveTemplate();
    void saveAbstract();
    void print();
    void editAbstract();
    void exitAndReopen();
    void showAboutOrReadme();
    // The wizard.
    void pickPattern();
    void pickAlternative();
    void typeInBlank();
    void next();
    void skipOrBack();
    void openInsertion();
    void closeWizard();
    bool rewritingPaused() const;
    bool canRewriteNow() const;
    void rewriteNow();
    // The insertion editor.
    void typeInsertion();
    void storeInsertion();

    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    QString randomText();
    QString path(const QString &name) const;
    QByteArray fileBytes(const QString &name) const;
    /// Notes that the libraries were loaded from the set now chosen.
    void librariesLoaded();
    /// Answers the question that New abstract and Open template ask when the answers
    /// changed since they were saved; the result is whether the command goes ahead.
    QMessageBox::StandardButton answerReplaceQuestion();
    bool replaceQuestionStopped(QMessageBox::StandardButton answer) const;
    Page currentPage() const;
    /// The checks after Next: the abstract, the question's sentences and its answers.
    void checkPageRead(const std::vector<std::string> &editorLines, QStringList &broken) const;
    void checkArticle(const std::vector<std::string> &editorLines, QStringList &broken) const;
    void checkSentences(QStringList &broken) const;
    void checkRecord(QStringList &broken) const;
    void checkWizard(QStringList &broken) const;
    void logAction(const QString &text) { m_log << text; }

    std::mt19937 m_random;
    ScriptedDialogs &m_dialogs;
    QString m_folder;
    QStringList m_log;

    // What the checks after an action need to know of it.
    std::vector<std::string> m_editorLines;
    bool m_editorEdited = false;
    bool m_nextPressed = false;
    bool m_pageRead = false; ///< the page was read back into its answer record
    bool m_errorsAllowed = false;
    size_t m_errors = 0;
    int m_questionBefore = 0;
    int m_lastNextQuestion = 0;  ///< the question of the last Next, which Rewrite now writes up to
    bool m_rewrittenNow = false; ///< Rewrite now was pressed
    size_t m_asked = 0;          ///< questions with the program's own buttons so far
    Page m_page;
    QStringList m_promises; ///< broken promises that an action found itself
    bool m_shippedSetLoaded = false;
    bool m_modeChangedUnderWizard = false;
};
