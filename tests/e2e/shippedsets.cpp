// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/shippedsets.h"

#include "app/mainform.h"
#include "data/state.h"
#include "platform/core/codepage.h"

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

void ShippedSetsFixture::chooseAbstract(const std::string &folder, int primary, int secondary)
{
    int set = 0;
    while (set < state.setCount && state.setDirs[size_t(set)] != folder)
        ++set;
    ASSERT_LT(set, state.setCount) << folder;
    pickWithKeyboard(controlOf<QComboBox>(MainForm, "cbTemplate"), set);
    pickWithMouse(controlOf<QComboBox>(MainForm, "cbLanguage"), secondary < 0 ? 0 : 1);
    pickWithKeyboard(MainForm->primaryList(), primary);
    if (secondary >= 0)
        pickWithKeyboard(MainForm->secondaryList(), secondary);
    ASSERT_EQ(state.bilingual, secondary >= 0);
    ASSERT_EQ(state.templatePath, state.startDir + '/' + folder + '/');
}
