// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abstractexport.h"

#include "export/abstractsections.h"
#include "export/exportformats.h"
#include "platform/core/savefile.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/widgets/documentprinter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextEdit>

QString printTitle()
{
    return QString::fromUtf8("摘要由撰灵ZAVRO G1.0创建");
}

QString abstractFilter()
{
    return QString::fromUtf8(
        "Word文档 (*.doc);;RTF文档 (*.rtf);;OpenDocument文本 (*.odt);;PDF文档 (*.pdf);;纯文本 (*.txt)");
}

std::optional<QString> saveAbstract(const QTextDocument &document, const QString &fileName)
{
    switch (documentTypeOf(fileName).value_or(DocumentType::Rtf)) {
    case DocumentType::Rtf:
        return saveFileContents(fileName, writeRtf(document));
    case DocumentType::Odt: {
        const QByteArray odt = odtBytes(document);
        if (odt.isEmpty())
            return QString::fromUtf8("无法生成OpenDocument文件(The OpenDocument file cannot be made)");
        return saveFileContents(fileName, odt);
    }
    case DocumentType::Pdf:
        return exportPdf(document, fileName, printTitle());
    case DocumentType::Text:
        return saveFileContents(fileName, plainTextBytes(document));
    case DocumentType::Latex:
        return saveFileContents(fileName, latexBytes(document));
    case DocumentType::Markdown:
        return saveFileContents(fileName, markdownBytes(document));
    }
    return std::nullopt;
}

void addCopyAsCommands(QMenu *menu, QAction *after, QTextEdit *editor)
{
    using Writer = QString (*)(const QList<AbstractSection> &);
    const auto addCommand = [&](const char *caption, const char *name, Writer write) {
        auto *action = new QAction(QString::fromUtf8(caption), menu);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, editor, [editor, write] {
            QApplication::clipboard()->setText(write(abstractSections(*editor->document())));
        });
        return action;
    };
    const QList<QAction *> actions = menu->actions();
    const qsizetype at = actions.indexOf(after);
    QAction *before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
    menu->insertAction(before, addCommand("复制为LaTeX(Copy as &LaTeX)", "CopyLatex", &abstractAsLatex));
    menu->insertAction(before, addCommand("复制为Markdown(Copy as &Markdown)", "CopyMarkdown", &abstractAsMarkdown));
}
