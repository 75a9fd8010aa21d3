// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class RichLineEditor;

/// The question wizard: one question at a time, its chosen pattern laid out as labels,
/// blanks and choice lists, and the abstract rewritten into the main window's editor.
class TGenerator final : public QDialog
{
    Q_OBJECT

public:
    explicit TGenerator(QWidget *parent = nullptr);
    ~TGenerator() override;

    /// The main window's abstract editor and its two language lists, which are locked
    /// while the wizard is shown.
    void setMainWindowControls(RichLineEditor *editor, QWidget *primaryList, QWidget *secondaryList);

private:
    RichLineEditor *m_editor = nullptr;
    QWidget *m_primaryList = nullptr;
    QWidget *m_secondaryList = nullptr;
};

/// The wizard window, created at start-up.
extern TGenerator *Generator;
