// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/savedanswers.h"

void SavedAnswers::remember(const WorkingState &s)
{
    m_answers = of(s);
}

bool SavedAnswers::changed(const WorkingState &s) const
{
    return of(s) != m_answers;
}

SavedAnswers::Answers SavedAnswers::of(const WorkingState &s)
{
    return {s.records, s.priInsert, s.secInsert, s.skipped};
}

QMessageBox::StandardButton askToSaveAnswers(QWidget *parent, const QString &command)
{
    Question question;
    question.title = command;
    question.text = QString::fromUtf8("答案在上次保存模板之后有了改动。要先把它们保存为模板吗?\n"
                                      "The answers have changed since they were last saved as a template. "
                                      "Save them as a template first?");
    question.buttons = {{QMessageBox::Save, QString::fromUtf8("保存模板(&Save template)")},
                        {QMessageBox::Discard, QString::fromUtf8("放弃(&Discard)")},
                        {QMessageBox::Cancel, QString::fromUtf8("取消(Cancel)")}};
    question.defaultButton = QMessageBox::Save;
    return dialogs().ask(parent, question);
}
