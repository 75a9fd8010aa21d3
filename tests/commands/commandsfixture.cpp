// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/commandsfixture.h"

#include "app/mainform.h"
#include "data/languagetable.h"
#include "platform/core/codepage.h"
#include "platform/documentruns.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/answerform.h"
#include "wizard/blankedit.h"
#include "wizard/generator.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

void CommandsFixture::SetUp()
{
    WindowsFixture::SetUp();
    writeFile(QStringLiteral("list.lst"), "set\r\nTest set\r\n");
    writeLibrary(QStringLiteral("set"), "english", ANSI_CHARSET,
                 {"Test-EN", "Question 1 What is the subject?", "Sample: This paper describes a parser.",
                  "Choice 1 This paper ( describes / presents ) ... .", "Choice 2 The subject is ... .",
                  "Question 2 What was found?", "Choice 1 We found that ... .", "Question 3 Key words",
                  "Choice 1 ..."});
    writeLibrary(QStringLiteral("set"), "russian", RUSSIAN_CHARSET,
                 {"Test-RU", "Question 1 Что является предметом?", "Sample: В статье описан анализатор.",
                  "Choice 1 В статье ( описан / представлен ) ... .", "Choice 2 Предмет статьи ... .",
                  "Question 2 Что найдено?", "Choice 1 Мы нашли , что ... .", "Question 3 Ключевые слова",
                  "Choice 1 ..."});
    writeLibrary(QStringLiteral("set"), "chinese", GB2312_CHARSET,
                 {"Test-ZH", "Question 1 论文的主题是什么?", "Sample: 本文描述了一种分析器。",
                  "Choice 1 本文(描述/介绍)了…。", "Choice 2 本文的主题是…。", "Question 2 发现了什么?",
                  "Choice 1 我们发现…。", "Question 3 关键词", "Choice 1 …"});
    createWindows();
    showMainWindow();
    chooseLanguages(English);
}

void chooseLanguages(int primary, int secondary)
{
    // In one-language mode the secondary list keeps its entry.
    const bool twoLanguages = secondary >= 0;
    MainForm->pickLanguages(twoLanguages, primary,
                            twoLanguages ? secondary : MainForm->secondaryList()->currentIndex());
}

std::vector<BlankEdit *> pageBlanks()
{
    const AnswerForm &form = Generator->answerForm();
    std::vector<BlankEdit *> blanks;
    for (int i = 1; i <= form.activeCount; ++i)
        if (form.actives[i].kind == anActive::Blank)
            blanks.push_back(form.blankPool[form.actives[i].index]);
    return blanks;
}

void answerPage(const QStringList &texts)
{
    const std::vector<BlankEdit *> blanks = pageBlanks();
    ASSERT_GE(blanks.size(), size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeInto(blanks[size_t(i)], texts[i]);
}

void clickNext()
{
    QTest::mouseClick(Generator->findChild<QPushButton *>(QStringLiteral("btNext")), Qt::LeftButton);
}

QString questionLine()
{
    return Generator->findChild<RichLineEditor *>(QStringLiteral("reQuestion"))->line(0);
}

void writeAbstract(const std::vector<QStringList> &pages)
{
    QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnNew")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    for (const QStringList &page : pages) {
        ASSERT_TRUE(Generator->isVisible());
        answerPage(page);
        clickNext();
    }
    ASSERT_FALSE(Generator->isVisible());
}

void writeFirstPage(const QString &answer)
{
    MainForm->New1Click();
    answerPage({answer});
    clickNext();
    Generator->close();
}

QStringList CommandsFixture::errors() const
{
    QStringList texts;
    for (const ScriptedDialogs::Call &call : m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Critical))
        texts << call.text;
    return texts;
}

QString overwriteQuestion(const QString &fileName)
{
    return fileName + QString::fromUtf8("已经存在，要覆盖原文件吗?\rAre you sure to overwrite the existing file ")
           + fileName + QLatin1Char('?');
}

std::vector<std::tuple<int, QString, int>> charsetRuns(const QTextDocument &document)
{
    std::vector<std::tuple<int, QString, int>> runs;
    for (const RunInfo &run : documentRuns(document)) {
        if (!runs.empty() && std::get<0>(runs.back()) == run.block && std::get<2>(runs.back()) == run.charset)
            std::get<1>(runs.back()) += run.text;
        else
            runs.emplace_back(run.block, run.text, run.charset);
    }
    return runs;
}
