// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace Ui {
class TAboutBox;
}

/// The About box: the product's names, edition, credit and rights lines. It is also the
/// opening screen that the main window waits on at start-up.
class TAboutBox final : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

public slots:
    /// "确定": hides the box.
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TAboutBox *m_ui;
};

/// The About box, created at start-up.
extern TAboutBox *AboutBox;
