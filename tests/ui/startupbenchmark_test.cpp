// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up for the benchmark: the opening About box comes up and is dismissed at once,
// and the program quits as soon as the main window is on the screen.
#include "app/mainform.h"
#include "app/startupbenchmark.h"
#include "dialogs/aboutbox.h"
#include "ui/windowsfixture.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace {

/// Counts the times that the watched widget is shown.
class ShowCounter final : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

class StartupBenchmarkTest : public WindowsFixture
{
};

TEST_F(StartupBenchmarkTest, DismissesTheOpeningScreenAndQuitsOnceTheMainWindowIsExposed)
{
    createWindows();
    ShowCounter aboutBoxShows;
    AboutBox->installEventFilter(&aboutBoxShows);
    const StartupBenchmark benchmark(AboutBox, MainForm);
    QTimer hang; // ends a run that never quits, as a failure
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    hang.start(20000);

    MainForm->showMaximized();
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_EQ(aboutBoxShows.shows, 1);
    EXPECT_FALSE(AboutBox->isVisible());
    ASSERT_NE(MainForm->windowHandle(), nullptr);
    EXPECT_TRUE(MainForm->windowHandle()->isExposed());
    EXPECT_TRUE(MainForm->windowState() & Qt::WindowMaximized);
}

} // namespace
