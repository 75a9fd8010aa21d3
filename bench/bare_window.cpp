// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to put a
// main window with an editor on the screen. It quits as soon as the window is exposed.
// With --chinese-menu the window also has a menu "文件(&File)": any window that shows
// Chinese loads a CJK face, which is most of the memory that the program needs beyond
// the bare window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <QWindow>

namespace {

/// Quits the application at the first expose of the window it watches.
class QuitWhenExposed final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QCoreApplication::exit(0); // as the program does, without closing the window first
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setCentralWidget(new QTextEdit);
    if (QCoreApplication::arguments().contains(QStringLiteral("--chinese-menu")))
        window.menuBar()->addMenu(QString::fromUtf8("文件(&File)"));
    QuitWhenExposed quitter;
    window.showMaximized();
    window.windowHandle()->installEventFilter(&quitter);
    if (window.windowHandle()->isExposed())
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return QApplication::exec();
}
