// SPDX-License-Identifier: GPL-3.0-or-later
// The live check of the abstract after one typed character: a sixteen-question abstract in
// French and Chinese, with figures to compare between the two and a reporting guideline of
// twelve items, checked by the panel (list and status bar included) and by the check alone.
#include "app/abstractlines.h"
#include "app/checkpanel.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/article.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>

#include <benchmark/benchmark.h>

namespace {

aTemplate library(const std::string &pattern)
{
    aTemplate t;
    for (int n = 1; n <= MaxQuestions; ++n) {
        aQuestion &q = t.questions[++t.count];
        q.text = "Question " + std::to_string(n);
        q.choices[++q.choiceCount] = pattern;
    }
    return t;
}

// A set folder with a default guideline of twelve items, one for each of questions 1 to 12.
const QTemporaryDir &guidelineSet()
{
    static const QTemporaryDir set;
    QFile file(QDir(set.path()).filePath(QStringLiteral("bench.guideline")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write("guideline Bench\nyear 2024\ndefault\n");
        for (int item = 1; item <= 12; ++item)
            file.write(QStringLiteral("item %1 | topic | text | %1:1,2\n").arg(item).toUtf8());
    }
    return set;
}

// A whole two-language abstract, written the way the wizard writes it, with findings of
// several kinds in every sentence.
void writeAbstract(RichLineEditor &editor)
{
    state = {};
    state.templatePath = (guidelineSet().path() + u'/').toStdString();
    state.bilingual = true;
    state.priLang = Language::French;
    state.secLang = Language::Chinese;
    state.priTemplate = library("Afin de ... , nous ... .");
    state.secTemplate = library("\xCE\xAA\xC1\xCB ...");
    const std::string chinese
        = CodePage::fromUnicode(GB2312_CHARSET,
                                QString::fromUtf8("本文提出了一种快速的 Python 句法分析新方法,它简单而有效。"
                                                  "共2347例，有效率83.5%（95%CI：1.21～2.17，P＜0.05）。"))
              .bytes;
    for (int q = 1; q <= MaxQuestions; ++q) {
        state.records[q].blanks[1] = "expliquer";
        state.records[q].blanks[2] = "proposons une m\xE9thode";
        state.priSentence[q]
            = "Afin de expliquer le effet, nous proposons une m\xE9thode rapide de le mod\xE8le : simple. "
              "Sur 2\xA0"
              "347 cas, 83,5\xA0% (IC \xE0 95\xA0% : 1,21 \xE0 2,18 ; p < 0,05).";
        state.secSentence[q] = chinese;
    }
    state.priKeywords = "analyse, grammaire, m\xE9thode";
    state.secKeywords = chinese;
    state.qNo = MaxQuestions;
    renderArticle(editor);
}

// One character typed at the end of the first paragraph, or taken back: each is one change.
void typeOrErase(RichLineEditor &editor, bool erase)
{
    QTextCursor cursor(editor.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    if (erase)
        cursor.deletePreviousChar();
    else
        cursor.insertText(QStringLiteral("x"));
}

void BM_PanelAfterTypedCharacter(benchmark::State &bench)
{
    QMainWindow window;
    auto *editor = new RichLineEditor;
    window.setCentralWidget(editor);
    auto *panel = new CheckPanel(editor, &window);
    window.addDockWidget(Qt::RightDockWidgetArea, panel);
    // The status bar's lengths, as the main window shows them after each check.
    auto *lengths = new QLabel;
    window.statusBar()->addPermanentWidget(lengths);
    QObject::connect(panel, &CheckPanel::checked, lengths,
                     [panel, lengths] { lengths->setText(panel->lengthsText()); });
    writeAbstract(*editor);
    panel->show();
    bool erase = false;
    for (auto _ : bench) {
        typeOrErase(*editor, erase); // the panel checks again on the change
        erase = !erase;
    }
    bench.counters["findings"] = double(panel->report().findings.size());
}
BENCHMARK(BM_PanelAfterTypedCharacter)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CheckAfterTypedCharacter(benchmark::State &bench)
{
    RichLineEditor editor;
    writeAbstract(editor);
    AbstractChecker checker;
    checkDocument(checker, *editor.document()); // the answers' findings and the targets, once
    bool erase = false;
    for (auto _ : bench) {
        bench.PauseTiming();
        typeOrErase(editor, erase);
        erase = !erase;
        bench.ResumeTiming();
        benchmark::DoNotOptimize(checkDocument(checker, *editor.document()));
    }
}
BENCHMARK(BM_CheckAfterTypedCharacter)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
