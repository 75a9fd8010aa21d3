// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

namespace Ui {
class TReadme;
}

/// The viewer of the user documentation, readme.rtf in the start directory.
class TReadme final : public QMainWindow
{
    Q_OBJECT

public:
    explicit TReadme(QWidget *parent = nullptr);
    ~TReadme() override;

public slots:
    /// Reads readme.rtf again; a file that cannot be opened is reported in the error box
    /// and the previous content stays.
    void FormShow();
    /// Hides the viewer.
    void Close1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TReadme *m_ui;
};

/// The readme viewer, created by the main window on its first use; null until then.
extern TReadme *Readme;
