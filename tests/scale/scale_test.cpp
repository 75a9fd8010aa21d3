// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at twice the scale (the test runs with QT_SCALE_FACTOR=2): layouts keep
// their logical geometry, controls stay inside their windows and pictures are drawn at
// the device's pixels.
#include "app/mainform.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"
#include "ui/windowsfixture.h"
#include "wizard/answerform.h"
#include "wizard/blankedit.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"
#include "wizard/patternlabel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr qreal Scale = 2.0;

/// `widget`'s rectangle in the coordinates of `window`.
QRect rectIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

std::string describe(const QWidget *widget)
{
    return widget->metaObject()->className() + std::string(" \"") + widget->objectName().toStdString() + '"';
}

/// Every visible control of `window` lies inside it; the content of `except` (the
/// wizard's scrolled page) is checked on its own.
void expectControlsInside(const QWidget *window, const QWidget *except = nullptr)
{
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow() || (except && except->isAncestorOf(widget)))
            continue;
        EXPECT_TRUE(window->rect().contains(rectIn(widget, window)))
            << window->metaObject()->className() << ": " << describe(widget) << " at " << rectIn(widget, window).x()
            << "," << rectIn(widget, window).y() << " size " << widget->width() << "x" << widget->height();
    }
}

/// A picture at its logical size has twice as many pixels each way, so it is drawn
/// crisp rather than blown up.
void expectCrisp(const QIcon &icon, const QSize &size, const std::string &what)
{
    ASSERT_FALSE(icon.isNull()) << what;
    const QPixmap pixmap = icon.pixmap(size, Scale);
    EXPECT_EQ(pixmap.size(), size * Scale) << what;
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), size) << what;
}

class ScaledWindows : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), Scale) << "run with QT_SCALE_FACTOR=2";
        createWindows();
    }

    /// Shows the main window maximized, as start-up does.
    void showMaximized()
    {
        QTimer::singleShot(0, AboutBox, &QWidget::hide);
        MainForm->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    }

    /// Shows the wizard on question 1 of libraries whose patterns fill several lines
    /// with labels, blanks and lists, in two languages.
    void showWizardPage()
    {
        state.priLang = 1; // English
        state.secLang = 0; // Chinese
        state.bilingual = true;
        state.priTemplate = library("The aim of this ( study / paper / work ) is to ... the ... of ... by means of a "
                                    "( new / simple / fast ) method that ... and ... .");
        state.secTemplate
            = library(CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8("本文(研究/探讨/分析)了…的…问题，提出了"
                                                                              "一种(新的/简单的/快速的)…方法。"))
                          .bytes);
        MainForm->wizard()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    }

    /// Two questions, the first with `pattern`.
    static aTemplate library(const std::string &pattern)
    {
        aTemplate library;
        library.count = 2;
        for (int n = 1; n <= 2; ++n) {
            library.questions[n].text = "q";
            library.questions[n].choiceCount = 1;
            library.questions[n].choices[1] = n == 1 ? pattern : "...";
        }
        return library;
    }
};

TEST_F(ScaledWindows, DrawAtTwiceTheDevicePixels)
{
    showMaximized();
    EXPECT_EQ(MainForm->devicePixelRatio(), Scale);
    EXPECT_EQ(MainForm->grab(QRect(0, 0, 40, 20)).size(), QSize(80, 40));
}

TEST_F(ScaledWindows, ToolBarKeepsItsLogicalLayout)
{
    showMaximized();
    const auto *toolBar = controlOf(MainForm, "ToolBar1");
    EXPECT_EQ(toolBar->height(), 28);
    int x = 4;
    for (const char *name : {"btnNew", "btnSave", "btnCopy", "btnPrint", "Space1", "Bevel1", "Space2", "cbTemplate",
                             "cbLanguage", "lbPrimary", "cbPrimary", "lbSecondary", "cbSecondary"}) {
        const QWidget *control = controlOf(toolBar, name);
        EXPECT_EQ(control->pos(), QPoint(x, 2)) << name;
        EXPECT_LE(control->geometry().bottom(), toolBar->height() - 1) << name;
        x += control->width();
    }
    for (const char *name : {"btnNew", "btnSave", "btnCopy", "btnPrint"})
        EXPECT_EQ(controlOf(toolBar, name)->size(), QSize(23, 23)) << name;

    // Tool bar, editor and status bar stack without gaps or overlaps.
    const QWidget *editor = MainForm->editor();
    const QWidget *status = MainForm->statusBar();
    EXPECT_EQ(rectIn(editor, MainForm).top(), rectIn(toolBar, MainForm).bottom() + 1);
    EXPECT_LE(rectIn(editor, MainForm).bottom(), rectIn(status, MainForm).top() - 1);
    EXPECT_EQ(rectIn(status, MainForm).bottom(), MainForm->height() - 1);
    expectControlsInside(MainForm);
}

TEST_F(ScaledWindows, PicturesAreDrawnAtTheDevicePixels)
{
    for (const char *name : {"btnNew", "btnSave", "btnCopy", "btnPrint"}) {
        const auto *button = controlOf<QToolButton>(MainForm, name);
        expectCrisp(button->icon(), button->iconSize(), name);
    }
    for (const QAction *action : MainForm->findChildren<QAction *>()) {
        if (!action->icon().isNull())
            expectCrisp(action->icon(), QSize(16, 16), action->objectName().toStdString());
    }
    for (const QWidget *window : std::initializer_list<const QWidget *>{MainForm, AboutBox, MainForm->readme()})
        expectCrisp(window->windowIcon(), QSize(32, 32), window->metaObject()->className());

    const QPixmap picture = controlOf<QLabel>(AboutBox, "Image1")->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), Scale);
    EXPECT_EQ(picture.size(), QSize(64, 64));
}

TEST_F(ScaledWindows, WizardPageStaysInsideItsWindow)
{
    showWizardPage();
    EXPECT_EQ(Generator->size(), QSize(521, 305));
    const auto *scroller = controlOf<QScrollArea>(Generator, "Scroller");
    expectControlsInside(Generator, scroller->widget());

    const AnswerForm &form = Generator->answerForm();
    ASSERT_GT(form.activeCount, 10);
    const int width = scroller->viewport()->width();
    EXPECT_LE(scroller->widget()->width(), width);
    for (int i = 1; i <= form.activeCount; ++i) {
        const anActive active = form.actives[i];
        const QWidget *control = active.kind == anActive::Label ? static_cast<QWidget *>(form.labelPool[active.index])
                                 : active.kind == anActive::Blank
                                     ? static_cast<QWidget *>(form.blankPool[active.index])
                                     : static_cast<QWidget *>(form.comboPool[active.index]);
        EXPECT_GE(control->x(), 0) << i;
        EXPECT_LE(control->geometry().right(), width - 1) << i << ": " << describe(control);
        EXPECT_LE(control->geometry().bottom(), scroller->widget()->height() - 1) << i;
    }
}

TEST_F(ScaledWindows, OtherWindowsKeepTheirControlsInside)
{
    showMainWindow();
    for (QWidget *window : std::initializer_list<QWidget *>{AboutBox, MainForm->readme()}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        expectControlsInside(window);
    }
    // 340 wide, or wider by what the version had to move clear of the product's name.
    EXPECT_EQ(AboutBox->size(), QSize(340 + controlOf(AboutBox, "Label7")->x() - 224, 274));
    state.qNo = 1; // the insertion editor opens from the wizard's current question
    MainForm->wizard()->insertionEditor()->openForCurrentQuestion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Insertion));
    EXPECT_EQ(Insertion->size(), QSize(329, 318));
    expectControlsInside(Insertion);
}

} // namespace
