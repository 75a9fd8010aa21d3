// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowsfixture.h"
#include "wizard/wizardfixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <tuple>
#include <vector>

class QTextDocument;

// Driving the program's windows as a user does.

/// Picks the language mode and the languages; a secondary language below 0 means
/// one-language mode.
void chooseLanguages(int primary, int secondary = -1);
/// The blanks of the wizard's page, in reading order.
std::vector<BlankEdit *> pageBlanks();
/// Types `texts` into the blanks of the wizard's page, in order.
void answerPage(const QStringList &texts);
void clickNext();
/// The first line of the wizard's question panel.
QString questionLine();
/// New abstract from the tool bar, then the pages answered with `pages` and passed with
/// Next up to Done.
void writeAbstract(const std::vector<QStringList> &pages);
/// New abstract, the first page's first blank answered with `answer` and passed with
/// Next, then the wizard closed: the editor holds that much of the abstract.
void writeFirstPage(const QString &answer);
/// The overwrite question for `fileName`.
QString overwriteQuestion(const QString &fileName);

/// Each block's texts with their character sets; neighbours of one set are joined.
std::vector<std::tuple<int, QString, int>> charsetRuns(const QTextDocument &document);

/// The program's windows in a start directory with one template set, "set", whose
/// Chinese, English and Russian libraries hold three questions each (the third one the
/// key words); the main window is up with English chosen.
class CommandsFixture : public WindowsFixture
{
protected:
    void SetUp() override;

    /// The texts of the error boxes shown so far.
    QStringList errors() const;
};
