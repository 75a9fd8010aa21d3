// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/dialogs.h"

#include <QStringList>

#include <deque>
#include <vector>

/// Dialogs answered from a script instead of a person: each call takes the next answer
/// queued for its kind and records what it was asked. A call with no answer queued
/// cancels (file and print dialogs) or answers Cancel (confirmations).
class ScriptedDialogs final : public Dialogs
{
public:
    struct Call
    {
        enum class Kind { Open, Save, Print, Confirm, Critical, Ask } kind;
        FileDialogSetup setup; ///< file dialogs
        QString title;         ///< message boxes
        QString text;          ///< message boxes
        Question question;     ///< questions with the program's own buttons
    };

    /// Installs itself for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void queueOpen(std::optional<QString> fileName) { m_openAnswers.push_back(std::move(fileName)); }
    void queueSave(std::optional<QString> fileName) { m_saveAnswers.push_back(std::move(fileName)); }
    void queuePrint(bool accept) { m_printAnswers.push_back(accept); }
    void queueConfirm(QMessageBox::StandardButton answer) { m_confirmAnswers.push_back(answer); }
    /// The next answer to a question with the program's own buttons; with none queued it
    /// takes its escape button.
    void queueAnswer(QMessageBox::StandardButton answer) { m_askAnswers.push_back(answer); }
    /// Drops the answers that no dialog has taken yet.
    void clearAnswers();

    /// Printing with an accepted dialog prints to this PDF file when set.
    void setPrintToPdf(const QString &fileName) { m_pdfFileName = fileName; }

    const std::vector<Call> &calls() const { return m_calls; }
    std::vector<Call> callsOf(Call::Kind kind) const;
    void clearCalls() { m_calls.clear(); }

    std::optional<QString> openFile(QWidget *parent, const FileDialogSetup &setup) override;
    std::optional<QString> saveFile(QWidget *parent, const FileDialogSetup &setup) override;
    bool print(QWidget *parent, QPrinter &printer) override;
    QMessageBox::StandardButton confirm(QWidget *parent, const QString &title, const QString &text) override;
    QMessageBox::StandardButton ask(QWidget *parent, const Question &question) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;

private:
    std::deque<std::optional<QString>> m_openAnswers;
    std::deque<std::optional<QString>> m_saveAnswers;
    std::deque<bool> m_printAnswers;
    std::deque<QMessageBox::StandardButton> m_confirmAnswers;
    std::deque<QMessageBox::StandardButton> m_askAnswers;
    QString m_pdfFileName;
    std::vector<Call> m_calls;
};
