// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentfiles.h"

#include "data/customtemplate.h"
#include "platform/widgets/application.h"
#include "platform/core/codepage.h"
#include "platform/core/filename.h"
#include "platform/core/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool fileExists(const QString &fileName)
{
    return fileKind(fileName) == FileKind::Regular;
}

void offerSaveFolder(FileDialogSetup &setup, const QString &preferred)
{
    if (!setup.fileName.isEmpty())
        return;
    const QFileInfo folder(preferred);
    setup.directory = folder.isDir() && folder.isWritable()
                          ? preferred
                          : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> chooseFileToSave(QWidget *parent, FileDialogSetup &setup)
{
    const std::optional<QString> fileName = dialogs().saveFile(parent, setup);
    if (!fileName)
        return std::nullopt;
    setup.fileName = *fileName;
    setup.directory = QFileInfo(*fileName).absolutePath();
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

QString templateProblem(const CustomTemplateError &error, int charset)
{
    constexpr qsizetype QuoteLength = 80;
    QString quote = CodePage::toUnicode(charset, error.text());
    if (error.cut() || quote.size() > QuoteLength)
        quote = quote.left(QuoteLength) + QChar(0x2026);
    QString message = QString::fromUtf8("自定义模板第%1行(Custom template, line %1): '%2' is not a valid integer value")
                          .arg(error.lineNumber())
                          .arg(quote);
    if (error.lfLineEnds())
        message += QString::fromUtf8("\n文件的行尾是LF而不是CR LF(The file's line ends are LF, not CR LF)");
    return message;
}
