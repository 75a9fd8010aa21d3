// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abstractexport.h"

#include "export/abstractsections.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextEdit>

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
