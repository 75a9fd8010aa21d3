// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class RichLineEditor;

namespace Ui {
class TInsertion;
}

/// The small editor of free text put ahead of the current question's sentence, one
/// editor per language. Enter in an editor presses "确定(OK)", which stores the texts
/// for the question that the wizard shows at that moment.
class TInsertion final : public QDialog
{
    Q_OBJECT

public:
    explicit TInsertion(QWidget *parent = nullptr);
    ~TInsertion() override;

    /// Shows the window (or brings it to the front) with the stored insertions of
    /// question `qNo`; the secondary editor is loaded and enabled in two-language mode only.
    void openForCurrentQuestion();
    /// The primary and the secondary language's editors, for the spelling marks that the
    /// main window gives them as it gives its own editor.
    QList<RichLineEditor *> editors() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button1Click();
    void loadEditor(RichLineEditor *editor, int language, const std::string &text);
    void markEditor(RichLineEditor *editor, int language);

    std::unique_ptr<Ui::TInsertion> m_ui;
};

/// The insertion window, created by the wizard on its first use; null until then.
extern TInsertion *Insertion;
