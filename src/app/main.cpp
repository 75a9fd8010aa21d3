// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batch.h"
#include "app/commandline.h"
#include "app/mainform.h"
#include "app/startupbenchmark.h"
#include "app/windows.h"
#include "dialogs/aboutbox.h"
#include "platform/widgets/application.h"

#include <memory>

int main(int argc, char **argv)
{
    answerInformationRequests(argc, argv);
    if (asksForBatch(argc, argv))
        prepareBatchRun();
    Application app(argc, argv);
    const CommandLine commandLine = readCommandLine(argc, argv);
    createWindows();
    if (commandLine.batch) {
        const int result = runBatchCommand(*commandLine.batch);
        destroyWindows();
        return result;
    }
    Application::installQtTranslations();
    std::unique_ptr<StartupBenchmark> benchmark;
    if (commandLine.benchmarkStartup)
        benchmark = std::make_unique<StartupBenchmark>(AboutBox, MainForm);
    // Its show handler returns once the opening About box has been dismissed.
    MainForm->showMaximized();
    const int result = Application::exec();
    benchmark.reset();
    destroyWindows();
    return result;
}
