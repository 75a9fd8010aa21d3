// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/readme.h"

#include "data/state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/colors.h"
#include "platform/core/filename.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/formcolors.h"
#include "platform/widgets/linespacing.h"
#include "platform/rtf/rtfreader.h"
#include "resources/resources.h"
#include "ui_readme.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>

#include <algorithm>
#include <optional>

TReadme *Readme = nullptr;

namespace {

/// The user documentation runs to a few hundred kilobytes. A larger file is not shown, so
/// that opening the viewer stays quick whatever the file holds.
constexpr qint64 MaxReadmeSize = 2 * 1024 * 1024;

/// Whether a text is not text: control characters other than line ends and tabs make
/// up more than one character in a hundred, as in a binary file read as text.
bool looksBinary(QStringView text)
{
    const qsizetype controls = std::count_if(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t' && c != u'\f';
    });
    return controls > 0 && controls * 100 > text.size();
}

/// Reads the readme into `document`; the reason why it cannot be shown, or nothing, in
/// which case `document` is left as it was.
std::optional<QString> loadReadme(const QString &path, QTextDocument &document)
{
    const QString name = QDir::toNativeSeparators(path);
    const FileKind kind = fileKind(path);
    if (kind != FileKind::Regular && kind != FileKind::Missing)
        return QStringLiteral("Cannot open file \"%1\". It is %2, not a file.").arg(name, describeFileKind(kind));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file \"%1\". %2").arg(name, file.errorString());
    if (file.size() > MaxReadmeSize)
        return QStringLiteral("The file \"%1\" is not shown: a readme of more than %2 MB is not one.")
            .arg(name)
            .arg(MaxReadmeSize / (1024 * 1024));
    const QByteArray bytes = file.readAll();
    // Read aside first: what is no text never reaches the viewer, whose layout of a
    // megabyte of stray characters in a hundred fallback faces would take minutes.
    QTextDocument reading;
    loadRtfOrPlainText(bytes, reading);
    if (looksBinary(reading.toPlainText()))
        return QStringLiteral("The file \"%1\" is not shown: it holds no readable text.").arg(name);
    loadRtfOrPlainText(bytes, document);
    return std::nullopt;
}

} // namespace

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
    if (const std::optional<QString> problem = loadReadme(path, *m_ui->RichEdit1->document())) {
        Application::showError(*problem);
        return;
    }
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
