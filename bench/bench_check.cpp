// SPDX-License-Identifier: GPL-3.0-or-later
// The live check of the abstract after one typed character: a sixteen-question abstract in
// French and Chinese, checked by the panel (list and status bar included) and by the check
// alone; and Grammalecte's answer for a French paragraph.
#include "app/abstractlines.h"
#include "app/checkpanel.h"
#include "check/frenchgrammar.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/article.h"

#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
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

// A whole two-language abstract, written the way the wizard writes it, with findings of
// several kinds in every sentence.
void writeAbstract(RichLineEditor &editor)
{
    state = {};
    state.bilingual = true;
    state.priLang = Language::French;
    state.secLang = Language::Chinese;
    state.priTemplate = library("Afin de ... , nous ... .");
    state.secTemplate = library("\xCE\xAA\xC1\xCB ...");
    const std::string chinese
        = CodePage::fromUnicode(GB2312_CHARSET,
                                QString::fromUtf8("本文提出了一种快速的 Python 句法分析新方法,它简单而有效。"))
              .bytes;
    for (int q = 1; q <= MaxQuestions; ++q) {
        state.records[q].blanks[1] = "expliquer";
        state.records[q].blanks[2] = "proposons une m\xE9thode";
        state.priSentence[q]
            = "Afin de expliquer le effet, nous proposons une m\xE9thode rapide de le mod\xE8le : simple.";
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

// Grammalecte's answer for a French paragraph of 300 words, from the question to the
// answer, as it comes once typing pauses: each time a paragraph it has not seen.
void BM_FrenchGrammarAnswer(benchmark::State &bench)
{
    const QString sentence = QString::fromUtf8("Cette \u00E9tude transversale a \u00E9valu\u00E9 l\u2019association "
                                               "entre l\u2019exposition aux particules fines et la fonction pulmonaire "
                                               "des enfants scolaris\u00E9s dans trois villes. ");
    QString paragraph;
    while (paragraph.split(u' ', Qt::SkipEmptyParts).size() < 300)
        paragraph += sentence;
    FrenchGrammar grammar;
    int asked = 0;
    const auto ask = [&] {
        QEventLoop loop;
        QObject::connect(&grammar, &FrenchGrammar::answered, &loop, &QEventLoop::quit);
        grammar.check({abstractLine(Language::French, 0, paragraph + QString::number(++asked))});
        loop.exec();
    };
    ask(); // the start of Grammalecte is no part of an answer
    if (!grammar.note().isEmpty()) {
        bench.SkipWithError(grammar.note().toUtf8().constData());
        return;
    }
    for (auto _ : bench)
        ask();
}
BENCHMARK(BM_FrenchGrammarAnswer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
