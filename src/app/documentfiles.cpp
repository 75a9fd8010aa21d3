// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentfiles.h"

#include "data/customtemplate.h"
#include "platform/core/codepage.h"
#include "platform/core/filename.h"
#include "platform/core/savefile.h"
#include "platform/core/settingsstore.h"
#include "platform/widgets/application.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool fileExists(const QString &fileName)
{
    return fileKind(fileName) == FileKind::Regular;
}

namespace {
/// The folder that the dialog of `setup` chose in an earlier run; empty when none.
QString keptFolder(const FileDialogSetup &setup)
{
    return setup.folderKey.isEmpty() ? QString() : settingsStore().value(setup.folderKey).toString();
}

bool canWriteIn(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}
} // namespace

void offerSaveFolder(FileDialogSetup &setup, const QString &preferred)
{
    if (!setup.fileName.isEmpty())
        return;
    for (const QString &folder : {keptFolder(setup), preferred})
        if (canWriteIn(folder)) {
            setup.directory = folder;
            return;
        }
    setup.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void offerOpenFolder(FileDialogSetup &setup, const QString &preferred)
{
    const QString kept = keptFolder(setup);
    setup.directory = !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : preferred;
}

void rememberFolder(FileDialogSetup &setup, const QString &fileName)
{
    setup.directory = QFileInfo(fileName).absolutePath();
    if (!setup.folderKey.isEmpty())
        settingsStore().setValue(setup.folderKey, setup.directory);
}

std::optional<QString> chooseFileToSave(QWidget *parent, FileDialogSetup &setup)
{
    const std::optional<QString> fileName = dialogs().saveFile(parent, setup);
    if (!fileName)
        return std::nullopt;
    setup.fileName = *fileName;
    rememberFolder(setup, *fileName);
    if (fileExists(*fileName)) {
        const QString path = QDir::toNativeSeparators(*fileName);
        const QString question = path + QString::fromUtf8("已经存在，要覆盖原文件吗?") + QLatin1Char('\r')
                                 + QStringLiteral("Are you sure to overwrite the existing file ") + path
                                 + QLatin1Char('?');
        if (dialogs().confirm(parent, QStringLiteral("Confirm"), question) != QMessageBox::Yes)
            return std::nullopt;
    }
    return fileName;
}

bool saveOrReport(const QString &fileName, QByteArrayView bytes)
{
    return reportSave(fileName, saveFileContents(fileName, bytes));
}

bool reportSave(const QString &fileName, const std::optional<QString> &failure)
{
    if (failure)
        Application::showError(QString::fromUtf8("无法保存文件(Cannot save the file) %1:\n%2")
                                   .arg(QDir::toNativeSeparators(fileName), *failure));
    return !failure;
}

namespace {
bool isNumber(const std::string &text)
{
    try {
        strToInt(text);
        return true;
    } catch (const ConversionError &) {
        return false;
    }
}
} // namespace

QString templateProblem(const QString &fileName, const CustomTemplateError &error, int charset)
{
    constexpr qsizetype QuoteLength = 80;
    QString quote = CodePage::toUnicode(charset, error.text());
    if (error.cut() || quote.size() > QuoteLength)
        quote = quote.left(QuoteLength) + QChar(0x2026);
    // What the user needs first is that the file is no template; the line says why.
    QString message = QString::fromUtf8("不是撰灵模板文件(Not an Abstractix template): %1, line %2\n")
                          .arg(QDir::toNativeSeparators(fileName))
                          .arg(error.lineNumber());
    message += QString::fromUtf8("自定义模板第%1行(Custom template, line %1): '%2' is not a valid integer value")
                   .arg(error.lineNumber())
                   .arg(quote);
    // Only a file that would be a template but for its line ends is worth the hint: a
    // PDF has LF line ends too.
    if (error.lfLineEnds() && isNumber(error.text()))
        message += QString::fromUtf8("\n文件的行尾是LF而不是CR LF(The file's line ends are LF, not CR LF)");
    return message;
}
