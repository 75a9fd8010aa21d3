// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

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

/// Where the version may start beside `product`, the label of the product's name: clear
/// of its letters, however far they draw.
int versionPlace(const QLabel *product);

/// The About box, created at start-up.
extern TAboutBox *AboutBox;
