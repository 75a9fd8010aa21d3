// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowsfixture.h"

#include "app/checkpanel.h"
#include "app/mainform.h"
#include "app/windows.h"
#include "check/frenchgrammar.h"
#include "data/library.h"
#include "data/state.h"
#include "data/textlines.h"
#include "dialogs/aboutbox.h"
#include "platform/core/settingsstore.h"
#include "wizard/linkedchoices.h"
#include "wizard/wizardfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

void WindowsFixture::SetUp()
{
    ASSERT_TRUE(m_startDir.isValid());
    m_previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_startDir.path()));
    state = {};
    // Every test starts as a first run: nothing remembered from another test.
    settingsStore().clear();
    // Tests pick each language's alternatives on their own; the tests of linked choices
    // turn them on.
    setLinkedChoicesEnabled(false);
}

void WindowsFixture::TearDown()
{
    if (m_created)
        ::destroyWindows();
    QDir::setCurrent(m_previousDir);
    state = {};
}

void WindowsFixture::writeFile(const QString &name, std::string_view bytes) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

void WindowsFixture::writeLibrary(const QString &folder, const char *stem, int charset,
                                  std::initializer_list<const char *> lines)
{
    ASSERT_TRUE(QDir(m_startDir.path()).mkpath(folder));
    TextLineWriter library;
    for (const char *line : lines)
        library.writeLine(scrambleLine(bytesOf(charset, line)));
    writeFile(folder + QLatin1Char('/') + QString::fromLatin1(stem) + QStringLiteral(".lib"), library.bytes());
}

QByteArray WindowsFixture::readBytes(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WindowsFixture::createWindows()
{
    ::createWindows();
    // French grammar has tests of its own; elsewhere its findings, arriving when they
    // will, would only blur what a test looks at.
    MainForm->checkPanel()->grammar()->setCommand({}, {});
    m_created = true;
}

void WindowsFixture::showMainWindow()
{
    QTimer::singleShot(0, AboutBox, &QWidget::hide);
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
}

bool isShown(const QWidget *window)
{
    return window && window->isVisible();
}

void pickWithMouse(QComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // An item may be wider than the list's visible part.
    const QPoint item(view->viewport()->width() / 2, view->visualRect(view->model()->index(index, 0)).center().y());
    // The list takes a release only after the mouse has moved in it.
    QTest::mouseMove(view->viewport(), view->viewport()->rect().bottomRight());
    QTest::mouseMove(view->viewport(), item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
    EXPECT_TRUE(QTest::qWaitFor([view] { return !view->window()->isVisible(); }));
}

void pickWithKeyboard(QComboBox *list, int index)
{
    list->setFocus();
    for (int steps = list->count(); steps > 0 && list->currentIndex() < index; --steps)
        QTest::keyClick(list, Qt::Key_Down);
    for (int steps = list->count(); steps > 0 && list->currentIndex() > index; --steps)
        QTest::keyClick(list, Qt::Key_Up);
}
