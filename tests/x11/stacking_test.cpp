// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: every modal box and dialog comes up as the
// topmost, active window, also while the stay-on-top wizard or insertion editor is shown.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "platform/widgets/application.h"
#include "wizard/insertion.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace {

/// The client windows from bottom to top, as the window manager stacks them.
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished();
    QList<WId> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (QRegularExpressionMatchIterator it = id.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput()));
         it.hasNext();)
        windows.append(WId(it.next().captured().toULongLong(nullptr, 16)));
    return windows;
}

/// The window that the window manager has made active, once it has raised and focused it.
WId managersActiveWindow()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    xprop.waitForFinished();
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    const QRegularExpressionMatch match = id.match(QString::fromLatin1(xprop.readAllStandardOutput()));
    return match.hasMatch() ? WId(match.captured().toULongLong(nullptr, 16)) : 0;
}

/// What was seen of a modal window once it came up.
struct Seen
{
    QString kind; ///< its class
    bool active = false;
    bool aboveAll = false; ///< above every other window of the program
};

/// While a command runs, watches for each modal window that it opens, notes whether it
/// became the active, topmost window, and answers it with the next of `answers`.
class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(std::vector<std::function<void(QWidget *)>> answers)
        : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
        m_timer.start(50);
    }

    const std::vector<Seen> &seen() const { return m_seen; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal == m_answered) {
            // An answer that did not close it must not leave the test waiting for ever.
            if (++m_pollsSinceAnswer > 100) {
                ADD_FAILURE() << "the answer did not close " << modal->metaObject()->className();
                modal->close();
            }
            return;
        }
        if (!m_since)
            m_since = std::chrono::steady_clock::now();
        // The window manager maps, stacks and focuses it in its own time.
        const bool active = QApplication::activeWindow() == modal;
        const bool aboveAll = isAboveAll(modal);
        if (!(active && aboveAll) && std::chrono::steady_clock::now() - *m_since < std::chrono::seconds(3))
            return;
        m_seen.push_back({QString::fromLatin1(modal->metaObject()->className()), active, aboveAll});
        m_answered = modal;
        m_pollsSinceAnswer = 0;
        m_since.reset();
        if (m_seen.size() <= m_answers.size())
            m_answers[m_seen.size() - 1](modal);
        else
            modal->close();
    }

    static bool isAboveAll(QWidget *modal)
    {
        const QList<WId> order = stacking();
        const qsizetype own = order.indexOf(modal->winId());
        if (own < 0)
            return false;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != modal && window->isVisible() && window->isWindow()
                && window->testAttribute(Qt::WA_WState_Created) && order.indexOf(window->winId()) > own)
                return false;
        return true;
    }

    QTimer m_timer;
    std::vector<std::function<void(QWidget *)>> m_answers;
    std::vector<Seen> m_seen;
    QPointer<QWidget> m_answered; // a box in the same place later is another one
    std::optional<std::chrono::steady_clock::time_point> m_since;
    int m_pollsSinceAnswer = 0;
};

void cancel(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        box->reject();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

struct ModalCase
{
    const char *name;
    std::function<void()> command;
    std::vector<std::function<void(QWidget *)>> answers;
    int modals; ///< how many modal windows the command opens, one after the other
};

struct TopCase
{
    const char *name;
    bool insertion; ///< the insertion editor is shown above the wizard
};

class ModalAboveTheWizard : public CommandsFixture, public testing::WithParamInterface<std::tuple<ModalCase, TopCase>>
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "runs on an X server (run-on-x11.sh)";
        // The real dialogs, not the scripted ones.
        setDialogs(nullptr);
    }
};

TEST_P(ModalAboveTheWizard, IsTheActiveTopmostWindow)
{
    const auto &[modal, top] = GetParam();
    MainForm->New1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Generator));
    if (top.insertion) {
        QTest::mouseClick(controlOf<QPushButton>(Generator, "btInsert"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Insertion));
    }
    // The user turns to the main window's menu, as the commands are reached.
    MainForm->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(managersActiveWindow() == MainForm->winId(), 5000);
    writeFile(QStringLiteral("abstract.doc"), "old");

    ModalWatcher watcher(modal.answers);
    modal.command();
    ASSERT_EQ(watcher.seen().size(), size_t(modal.modals));
    for (const Seen &seen : watcher.seen()) {
        EXPECT_TRUE(seen.active) << seen.kind.toStdString() << " is not the active window";
        EXPECT_TRUE(seen.aboveAll) << seen.kind.toStdString() << " is beneath another window";
    }
    EXPECT_EQ(readBytes(QStringLiteral("abstract.doc")), "old");
}

/// Answers a save dialog with the existing abstract.doc, which asks the overwrite question.
void chooseExisting(QWidget *modal)
{
    auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QDir::current().filePath(QStringLiteral("abstract.doc")));
    QTest::keyClick(name, Qt::Key_Return);
}

const ModalCase Modals[] = {
    {"ExitQuestion",
     [] {
         state.saved = false;
         MainForm->Exit1Click();
     },
     {cancel},
     1},
    {"ErrorBox", [] { Application::showError(QStringLiteral("An error")); }, {cancel}, 1},
    {"OpenDialog", [] { MainForm->New2Click(); }, {cancel}, 1},
    {"SaveDialogAndOverwriteQuestion", [] { MainForm->Saveas1Click(); }, {chooseExisting, cancel}, 2},
    {"PrintDialog", [] { MainForm->Print1Click(); }, {cancel}, 1},
};

const TopCase Tops[] = {{"Wizard", false}, {"InsertionEditor", true}};

INSTANTIATE_TEST_SUITE_P(Windows, ModalAboveTheWizard,
                         testing::Combine(testing::ValuesIn(Modals), testing::ValuesIn(Tops)), [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "Above" + std::get<1>(info.param).name;
                         });

} // namespace
