// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/state.h"
#include "platform/widgets/dialogs.h"

class QWidget;

/// The answers as they were last saved as a custom template, opened from one or started
/// afresh, so that no command replaces answers changed since without a question. The
/// answers are the records, the insertions and the skips; languages and set are not.
class SavedAnswers
{
public:
    /// Takes the answers of `s` as those on record.
    void remember(const WorkingState &s = state);
    /// Whether the answers of `s` differ from those on record.
    bool changed(const WorkingState &s = state) const;

private:
    struct Answers
    {
        Slots<aRecord, MaxQuestions> records;
        Slots<std::string, MaxQuestions> priInsert;
        Slots<std::string, MaxQuestions> secInsert;
        Slots<bool, MaxQuestions> skipped;
        bool operator==(const Answers &) const = default;
    };
    static Answers of(const WorkingState &s);

    Answers m_answers;
};

/// Asks, in a box titled `command`, whether answers that changed since they were last
/// saved are to be saved as a custom template before the command replaces them: Save
/// (the default), Discard or Cancel.
QMessageBox::StandardButton askToSaveAnswers(QWidget *parent, const QString &command);
