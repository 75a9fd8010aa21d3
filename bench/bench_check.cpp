// SPDX-License-Identifier: GPL-3.0-or-later
// The live check of the abstract after one typed character: a sixteen-question abstract in
// French and Chinese, with figures to compare between the two and a reporting guideline of
// twelve items, checked by the panel (list and status bar included) and by the check alone,
// against the set's targets and against a journal's profile with limits per heading; and
// Grammalecte's answer for a French paragraph.
#include "app/abstractlines.h"
#include "app/checkpanel.h"
#include "app/profilelist.h"
#include "check/frenchgrammar.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/article.h"

#include <QDir>
#include <QEventLoop>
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
void writeAbstract(RichLineEditor &editor, bool structured = false)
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
        if (structured && q % 4 == 1) // a heading every fourth question, as a structured set has
            state.priSentence[q] = "R\xE9sultats : " + state.priSentence[q];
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

// A journal's profile that asks for everything the check can count: printed characters,
// headings left out of the count, limits per heading, key words.
const char BenchProfiles[] = "profile Bench journal\n"
                             "source none, 2024\n"
                             "french about 900 100 printed-characters\n"
                             "chinese about 400\n"
                             "heading french 80 R\xC3\xA9sultats\n"
                             "heading french about 50 Conclusion\n"
                             "keywords french 3 5 ;\n"
                             "headings not-counted required\n";

void BM_PanelAfterTypedCharacter(benchmark::State &bench)
{
    const bool profiled = bench.range(0) != 0;
    QTemporaryDir startDir;
    QFile profiles(startDir.filePath(QStringLiteral("profiles.cfg")));
    if (!profiles.open(QIODevice::WriteOnly) || profiles.write(BenchProfiles) < 0)
        bench.SkipWithError("cannot write the profiles file");
    profiles.close();
    state.startDir = QFile::encodeName(startDir.path()).toStdString();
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
    panel->profiles()->choose(profiled ? QStringLiteral("Bench journal") : QString());
    writeAbstract(*editor, profiled);
    panel->show();
    bool erase = false;
    for (auto _ : bench) {
        typeOrErase(*editor, erase); // the panel checks again on the change
        erase = !erase;
    }
    bench.counters["findings"] = double(panel->report().findings.size());
}
BENCHMARK(BM_PanelAfterTypedCharacter)
    ->ArgName("profile")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CheckAfterTypedCharacter(benchmark::State &bench)
{
    const bool profiled = bench.range(0) != 0;
    RichLineEditor editor;
    writeAbstract(editor, profiled);
    AbstractChecker checker;
    if (profiled)
        checker.chooseProfile(readProfiles(BenchProfiles).profiles.value(0));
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
BENCHMARK(BM_CheckAfterTypedCharacter)
    ->ArgName("profile")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
