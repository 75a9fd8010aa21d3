// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/shippedsets.h"

#include "app/mainform.h"
#include "data/state.h"
#include "platform/codepage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>

#include <cstdlib>

namespace {

bool isIdeographic(char32_t ch)
{
    return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFFEF)
           || ch > 0xFFFF;
}

/// Copies the files below `from` into `to`, keeping their folders.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

} // namespace

namespace User {

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void pick(QComboBox *list, int index)
{
    // Each arrow key moves by one entry and counts as the user's pick.
    for (int steps = list->count(); steps > 0 && list->currentIndex() < index; --steps)
        QTest::keyClick(list, Qt::Key_Down);
    for (int steps = list->count(); steps > 0 && list->currentIndex() > index; --steps)
        QTest::keyClick(list, Qt::Key_Up);
}

void pickWithMouse(QComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QPoint item(view->viewport()->width() / 2, view->visualRect(view->model()->index(index, 0)).center().y());
    // The list takes a release only after the mouse has moved in it.
    QTest::mouseMove(view->viewport(), view->viewport()->rect().bottomRight());
    QTest::mouseMove(view->viewport(), item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
    EXPECT_TRUE(QTest::qWaitFor([view] { return !view->window()->isVisible(); }));
}

void type(QWidget *widget, const QString &text)
{
    for (const char32_t ch : text.toUcs4()) {
        const QString character = QString::fromUcs4(&ch, 1);
        if (ch < 0x80) {
            QTest::keyClicks(widget, character);
        } else if (isIdeographic(ch)) {
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(widget, &commit);
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

void menu(const char *name)
{
    controlOf<QAction>(MainForm, name)->trigger();
}

} // namespace User

QString textOf(int charset, const std::string &bytes)
{
    return CodePage::toUnicode(charset, bytes);
}

void copyBuiltStartDir(const QString &folder)
{
    const char *built = std::getenv("ABSTRACTIX_START_DIR");
    ASSERT_NE(built, nullptr) << "ABSTRACTIX_START_DIR names the built start directory";
    copyTree(QString::fromLocal8Bit(built), folder);
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/list.lst")));
}

void ShippedSetsFixture::SetUp()
{
    WindowsFixture::SetUp();
    copyBuiltStartDir(m_startDir.path());
    ASSERT_FALSE(HasFatalFailure());
    createWindows();
    showMainWindow();
}

QByteArray ShippedSetsFixture::readBytes(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ShippedSetsFixture::chooseAbstract(const std::string &folder, int primary, int secondary)
{
    int set = 0;
    while (set < state.setCount && state.setDirs[size_t(set)] != folder)
        ++set;
    ASSERT_LT(set, state.setCount) << folder;
    User::pick(controlOf<QComboBox>(MainForm, "cbTemplate"), set);
    User::pickWithMouse(controlOf<QComboBox>(MainForm, "cbLanguage"), secondary < 0 ? 0 : 1);
    User::pick(MainForm->primaryList(), primary);
    if (secondary >= 0)
        User::pick(MainForm->secondaryList(), secondary);
    ASSERT_EQ(state.bilingual, secondary >= 0);
    ASSERT_EQ(state.templatePath, state.startDir + '/' + folder + '/');
}
