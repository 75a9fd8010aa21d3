// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "platform/core/abstractline.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

class QTimer;

/// One mistake that Grammalecte found in a paragraph, placed in the paragraph's text.
struct GrammarError
{
    int start = 0;
    int length = 0;
    QString rule;    ///< Grammalecte's name of the rule
    QString message; ///< in French, as Grammalecte words it
    QStringList suggestions;
};

/// French grammar from Grammalecte, the checker that LibreOffice's French users rely on,
/// asked in a process of its own for the whole run, so that the windows never wait for it.
/// Paragraphs are asked one at a time and their answers kept by text: an answer only ever
/// shows on the very text it was given, so one for a paragraph changed since shows nowhere.
/// A process that crashes or takes more than two seconds over a paragraph is started again
/// once; after a second failure French grammar is not checked until the program restarts,
/// and note() says so. Without Grammalecte nothing changes but that note.
class FrenchGrammar final : public QObject
{
    Q_OBJECT

public:
    explicit FrenchGrammar(QObject *parent = nullptr);
    ~FrenchGrammar() override;

    /// Asks Grammalecte about the French paragraphs of `lines` that it has not checked yet,
    /// in place of whatever was still waiting; starts Grammalecte on the first French text.
    void check(const QList<AbstractLine> &lines);
    /// The findings of Grammalecte in the French paragraphs of `lines` that it has checked,
    /// placed in the editor: suggestions, never fixes.
    QList<CheckFinding> findings(const QList<AbstractLine> &lines) const;
    /// One line for the check panel when French grammar is not checked; empty otherwise.
    QString note() const { return m_note; }

    /// The command that runs Grammalecte; tests give one that crashes or hangs, or an empty
    /// program, which turns French grammar off.
    void setCommand(const QString &program, const QStringList &arguments);
    /// How long one paragraph may take before the process counts as hung.
    void setAnswerTimeout(int milliseconds);

signals:
    /// A paragraph's answer has arrived, or the note has changed.
    void answered();

private:
    void start();
    void sendNext();
    void readAnswers();
    void fail(const QString &reason);
    void stop();

    QProcess *m_process = nullptr;
    QTimer *m_timeout; ///< for the answer that is due, or for the start
    int m_answerTimeout;
    QString m_program;
    QStringList m_arguments;
    bool m_ready = false;
    int m_restarts = 0;
    QString m_note;
    QStringList m_waiting; ///< paragraphs to ask, the next first
    QString m_asked;       ///< the paragraph whose answer is due, or none
    QHash<QString, QList<GrammarError>> m_answers;
};

/// The program and arguments that run Grammalecte's checker as a server on standard input
/// and output: the Python that the installed grammalecte-cli names, or python3.
std::pair<QString, QStringList> grammalecteCommand();
