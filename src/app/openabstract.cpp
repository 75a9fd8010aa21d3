// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/openabstract.h"

#include "data/state.h"
#include "platform/core/filename.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/runlanguage.h"
#include "platform/widgets/application.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/richlineeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Far beyond any abstract, pictures and all; a larger file is not read into memory.
constexpr qint64 MaxAbstractBytes = 64 * 1024 * 1024;

QString title()
{
    return QString::fromUtf8("打开摘要(Open abstract)");
}

bool mayReplace(QWidget *parent, const RichLineEditor &editor)
{
    if (state.saved || editor.document()->isEmpty())
        return true;
    const QString question = QString::fromUtf8("摘要尚未保存。要放弃修改，打开另一个摘要吗?") + QLatin1Char('\r')
                             + QStringLiteral("The abstract is not saved. Give up its changes and open another?");
    return dialogs().confirm(parent, title(), question) == QMessageBox::Yes;
}

/// The document's bytes, or the message that says why it cannot be an abstract.
std::optional<QByteArray> readAbstractFile(const QString &fileName, QString &problem)
{
    const QString path = QDir::toNativeSeparators(fileName);
    // A folder, a FIFO or a device is never opened: a read from a FIFO could wait for ever.
    if (const FileKind kind = fileKind(fileName); kind != FileKind::Regular) {
        problem = kind == FileKind::Missing ? QString::fromUtf8("文件不存在(The file does not exist): %1").arg(path)
                                            : notRegularFileMessage(fileName, kind);
        return std::nullopt;
    }
    QFile file(fileName);
    if (file.size() > MaxAbstractBytes) {
        problem = QString::fromUtf8("文件太大，不是摘要(The file is too large to be an abstract): %1").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QString::fromUtf8("无法打开文件(Cannot open the file) %1:\n%2").arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (!isRtf(bytes)) {
        problem = QString::fromUtf8("不是RTF文档(Not an RTF document): %1\n"
                                    "只能打开保存为RTF的摘要(Only abstracts saved as RTF can be opened)")
                      .arg(path);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

FileDialogSetup openAbstractDialogSetup()
{
    FileDialogSetup setup;
    setup.filter = QString::fromUtf8("撰灵摘要 (*.doc *.rtf);;所有文件 (*)");
    setup.defaultSuffix = QStringLiteral("doc");
    setup.title = title();
    return setup;
}

std::optional<QString> openAbstract(QWidget *parent, RichLineEditor &editor, FileDialogSetup &setup)
{
    if (!mayReplace(parent, editor))
        return std::nullopt;
    const std::optional<QString> fileName = dialogs().openFile(parent, setup);
    if (!fileName)
        return std::nullopt;
    setup.fileName = *fileName;
    setup.directory = QFileInfo(*fileName).absolutePath();
    QString problem;
    const std::optional<QByteArray> bytes = readAbstractFile(*fileName, problem);
    if (!bytes) {
        Application::showError(problem);
        return std::nullopt;
    }
    QTextDocument &document = *editor.document();
    editor.clearLines();
    QTextCursor cursor(&document);
    readRtf(*bytes, cursor);
    document.clearUndoRedoStacks();
    RunLanguage::forgetRewrites(document);
    editor.moveCursor(QTextCursor::Start);
    return fileName;
}
