// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutbox.h"

#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/formcolors.h"
#include "resources/resources.h"
#include "ui_aboutbox.h"

#include <algorithm>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::TAboutBox)
{
    initResources();
    m_ui->setupUi(this);
    useInstalledFaces(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFormColor(this, QPalette::Window, Colors::cl3DLight);
    setFormColor(m_ui->Label6, QPalette::WindowText, Colors::clNavy);
    setFormColor(m_ui->Label7, QPalette::WindowText, Colors::clNavy);
    m_ui->Image1->setPixmap(windowIcon().pixmap(32, 32));
    for (QLabel *label : {m_ui->Label6, m_ui->Label7, m_ui->Label1, m_ui->Label3, m_ui->Label4, m_ui->Label8,
                          m_ui->Label5, m_ui->Label9})
        label->adjustSize();
    // The product's name in the face that stands in for the design's may need more room
    // than the version leaves it: the version then moves right just enough, and the box
    // widens to keep the version's margin.
    const int productEnd = m_ui->Label6->geometry().right() + 1;
    if (m_ui->Label7->x() < productEnd) {
        const int margin = width() - m_ui->Label7->geometry().right() - 1;
        m_ui->Label7->move(productEnd, m_ui->Label7->y());
        setFixedSize(std::max(width(), m_ui->Label7->geometry().right() + 1 + margin), height());
    }
    connect(m_ui->Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
}

TAboutBox::~TAboutBox()
{
    delete m_ui;
}

void TAboutBox::Button1Click()
{
    close();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred the first time only; afterwards it reopens where the user left it.
    setAttribute(Qt::WA_Moved, true);
}
