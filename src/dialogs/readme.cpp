// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/readme.h"

#include "data/state.h"
#include "platform/core/filename.h"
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
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <variant>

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

/// Reads the readme into a new document, its lines kept apart; or the reason why it
/// cannot be shown.
std::variant<std::unique_ptr<QTextDocument>, QString> loadReadme(const QString &path, const QFont &font)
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
    // Read aside, once: what is no text never reaches the viewer, whose layout of a
    // megabyte of stray characters in a hundred fallback faces would take minutes.
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false); // the viewer is read-only
    document->setDefaultFont(font);
    loadRtfOrPlainText(file.readAll(), *document);
    if (looksBinary(document->toPlainText()))
        return QStringLiteral("The file \"%1\" is not shown: it holds no readable text.").arg(name);
    keepLinesApart(*document);
    return document;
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
    auto loaded = loadReadme(path, m_ui->RichEdit1->document()->defaultFont());
    if (const QString *problem = std::get_if<QString>(&loaded)) {
        Application::showError(*problem);
        return;
    }
    // The view takes the new document whole and lays out only what it shows, the rest a
    // piece at a time while the program goes on.
    QTextDocument *document = std::get<std::unique_ptr<QTextDocument>>(loaded).release();
    document->setParent(m_ui->RichEdit1);
    const QPointer<QTextDocument> previous = m_ui->RichEdit1->document();
    m_ui->RichEdit1->setDocument(document);
    if (previous && previous->parent() == m_ui->RichEdit1)
        delete previous;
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
