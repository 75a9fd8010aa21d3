// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abstractexport.h"

#include "export/abstractsections.h"

#include <QApplication>
#include <QClipboard>

void copyAbstractAsLatex(const QTextDocument &document)
{
    QApplication::clipboard()->setText(abstractAsLatex(abstractSections(document)));
}

void copyAbstractAsMarkdown(const QTextDocument &document)
{
    QApplication::clipboard()->setText(abstractAsMarkdown(abstractSections(document)));
}
