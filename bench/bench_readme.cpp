// SPDX-License-Identifier: GPL-3.0-or-later
// The readme viewer on large files: reading an RTF guide of 100 kB to 2 MB into a document,
// the viewer's line spacing, and the whole opening of the viewer; and a file of random
// bytes or of random characters of every script, which must be refused or shown quickly. The
// time should grow with the size, no faster.
#include "data/state.h"
#include "dialogs/readme.h"
#include "platform/rtf/rtfreader.h"
#include "platform/widgets/linespacing.h"
#include "platform/widgets/scripteddialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

/// A user guide of about `size` bytes: headings, paragraphs of formatted English and
/// Chinese lines, as a readme holds.
QByteArray guide(qsizetype size)
{
    QByteArray rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
                     R"({\f1\fnil\fcharset134 \'cb\'ce\'cc\'e5;}}\f0\fs20 )";
    for (int i = 0; rtf.size() < size; ++i) {
        rtf += R"(\pard{\f1\fs28\b \'d7\'ab\'c1\'e9 )" + QByteArray::number(i) + R"(}\par)";
        rtf += R"(\pard{\f0\fs20 Paragraph of the guide, \b with\b0  some \i words\i0  that wrap )"
               R"(across the width of the viewer when it is narrow enough.}\par)";
        rtf += R"(\pard{\f1\fs21 \'b1\'be\'cb\'b5\'c3\'f7\'c3\'bf\'d2\'bb\'bd\'da}\par)";
    }
    rtf += '}';
    return rtf;
}

/// `size` random bytes, the same on every run, after `start`.
QByteArray randomBytes(qsizetype size, QByteArray start = {})
{
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> byte(0, 255);
    while (start.size() < size)
        start += char(byte(random));
    return start;
}

void BM_ReadRtfGuide(benchmark::State &bench)
{
    const QByteArray rtf = guide(bench.range(0));
    for (auto _ : bench) {
        QTextDocument document;
        loadRtfOrPlainText(rtf, document);
        benchmark::DoNotOptimize(document.blockCount());
    }
    bench.SetBytesProcessed(int64_t(bench.iterations()) * rtf.size());
}
BENCHMARK(BM_ReadRtfGuide)->RangeMultiplier(4)->Range(128 << 10, 2000 << 10)->Unit(benchmark::kMillisecond);

void BM_KeepLinesApart(benchmark::State &bench)
{
    const QByteArray rtf = guide(bench.range(0));
    for (auto _ : bench) {
        bench.PauseTiming();
        QTextDocument document;
        document.setTextWidth(520);
        loadRtfOrPlainText(rtf, document);
        bench.ResumeTiming();
        keepLinesApart(document);
    }
    bench.SetBytesProcessed(int64_t(bench.iterations()) * rtf.size());
}
BENCHMARK(BM_KeepLinesApart)->RangeMultiplier(4)->Range(128 << 10, 2000 << 10)->Unit(benchmark::kMillisecond);

/// About `size` bytes of UTF-8 text of random characters of the Basic Multilingual Plane:
/// text, but in a hundred scripts and faces; in lines of `lineLength` characters, or in one
/// paragraph when it is 0.
QByteArray randomText(qsizetype size, int lineLength)
{
    std::mt19937 random(20261218);
    std::uniform_int_distribution<char16_t> character(0x20, 0xFFFD);
    QString text;
    while (text.size() * 3 < size) {
        const QChar c(character(random));
        if (!c.isSurrogate())
            text += c;
        if (lineLength > 0 && text.size() % lineLength == 0)
            text += u'\n';
    }
    return text.toUtf8();
}

/// Opens the viewer on `readme` until it is painted, and closes it again; a refusal is
/// counted as "refused".
void openViewer(benchmark::State &bench, const QByteArray &readme)
{
    ScriptedDialogs dialogs;
    QTemporaryDir startDir;
    QFile file(startDir.filePath(QStringLiteral("readme.rtf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(readme) != readme.size()) {
        bench.SkipWithError("cannot write the readme");
        return;
    }
    file.close();
    state.startDir = QFile::encodeName(startDir.path()).toStdString();
    TReadme viewer;
    for (auto _ : bench) {
        viewer.show();
        QApplication::processEvents(); // laid out and painted
        viewer.hide();
    }
    bench.counters["refused"] = double(dialogs.calls().size()) / double(bench.iterations());
    bench.SetBytesProcessed(int64_t(bench.iterations()) * readme.size());
}

void BM_OpenReadme(benchmark::State &bench)
{
    openViewer(bench, guide(bench.range(0)));
}
BENCHMARK(BM_OpenReadme)->RangeMultiplier(4)->Range(128 << 10, 2000 << 10)->Unit(benchmark::kMillisecond);

void BM_OpenRandomReadme(benchmark::State &bench)
{
    openViewer(bench, randomBytes(bench.range(0), bench.range(1) ? QByteArray(R"({\rtf1\ansi )") : QByteArray()));
}
BENCHMARK(BM_OpenRandomReadme)
    ->ArgsProduct({{1 << 20, 3 << 20}, {0, 1}})
    ->ArgNames({"bytes", "rtf"})
    ->Unit(benchmark::kMillisecond);

void BM_OpenRandomTextReadme(benchmark::State &bench)
{
    openViewer(bench, randomText(bench.range(0), int(bench.range(1))));
}
BENCHMARK(BM_OpenRandomTextReadme)
    ->ArgsProduct({{64 << 10, 1 << 20}, {0, 80}})
    ->ArgNames({"bytes", "line"})
    ->Unit(benchmark::kMillisecond);

/// Plain text of one paragraph.
void BM_OpenOneParagraphReadme(benchmark::State &bench)
{
    QByteArray text;
    while (text.size() < bench.range(0))
        text += "All work and no play makes a dull readme. ";
    openViewer(bench, text);
}
BENCHMARK(BM_OpenOneParagraphReadme)->RangeMultiplier(4)->Range(64 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
