// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/scripteddialogs.h"

#include <QPrinter>

namespace {
template <typename T> T takeFront(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}
} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(nullptr);
}

void ScriptedDialogs::clearAnswers()
{
    m_openAnswers.clear();
    m_saveAnswers.clear();
    m_printAnswers.clear();
    m_confirmAnswers.clear();
    m_askAnswers.clear();
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::callsOf(Call::Kind kind) const
{
    std::vector<Call> result;
    for (const Call &call : m_calls)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget *, const FileDialogSetup &setup)
{
    m_calls.push_back({Call::Kind::Open, setup, {}, {}, {}});
    return takeFront(m_openAnswers, std::optional<QString>{});
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget *, const FileDialogSetup &setup)
{
    m_calls.push_back({Call::Kind::Save, setup, {}, {}, {}});
    return takeFront(m_saveAnswers, std::optional<QString>{});
}

bool ScriptedDialogs::print(QWidget *, QPrinter &printer)
{
    m_calls.push_back({Call::Kind::Print, {}, {}, {}, {}});
    const bool accepted = takeFront(m_printAnswers, false);
    if (accepted && !m_pdfFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfFileName);
    }
    return accepted;
}

QMessageBox::StandardButton ScriptedDialogs::confirm(QWidget *, const QString &title, const QString &text)
{
    m_calls.push_back({Call::Kind::Confirm, {}, title, text, {}});
    return takeFront(m_confirmAnswers, QMessageBox::Cancel);
}

QMessageBox::StandardButton ScriptedDialogs::ask(QWidget *, const Question &question)
{
    m_calls.push_back({Call::Kind::Ask, {}, question.title, question.text, question});
    return takeFront(m_askAnswers, question.escapeButton);
}

void ScriptedDialogs::critical(QWidget *, const QString &title, const QString &text)
{
    m_calls.push_back({Call::Kind::Critical, {}, title, text, {}});
}
