// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowsfixture.h"

#include "app/mainform.h"
#include "app/windows.h"
#include "data/state.h"
#include "dialogs/aboutbox.h"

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
    QFile file(m_startDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

void WindowsFixture::createWindows()
{
    ::createWindows();
    m_created = true;
}

void WindowsFixture::showMainWindow()
{
    QTimer::singleShot(0, AboutBox, &QWidget::hide);
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
}
