// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/readme.h"

#include "data/state.h"
#include "platform/rtf/rtfreader.h"
#include "platform/widgets/application.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/formcolors.h"
#include "platform/widgets/linespacing.h"
#include "resources/resources.h"
#include "ui_readme.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QShowEvent>

TReadme *Readme = nullptr;

TReadme::TReadme(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::TReadme)
{
    initResources();
    m_ui->setupUi(this);
    useInstalledFaces(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFormColor(this, QPalette::Window, Colors::clBtnFace);
    setFormColor(m_ui->RichEdit1, QPalette::Base, Colors::lightYellow);
    connect(m_ui->Close1, &QAction::triggered, this, &TReadme::Close1Click);
}

TReadme::~TReadme()
{
    delete m_ui;
}

void TReadme::FormShow()
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(state.startDir)) + QStringLiteral("/readme.rtf");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Application::showError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    loadRtfOrPlainText(file.readAll(), *m_ui->RichEdit1->document());
    keepLinesApart(*m_ui->RichEdit1->document());
}

void TReadme::Close1Click()
{
    close();
}

void TReadme::showEvent(QShowEvent *event)
{
    // Spontaneous shows (restoring a minimized window) are no new opening.
    if (!event->spontaneous()) {
        if (!testAttribute(Qt::WA_Moved)) // centred the first time only
            move(screen()->availableGeometry().center() - rect().center());
        FormShow();
    }
    QMainWindow::showEvent(event);
}
