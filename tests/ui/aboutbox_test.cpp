// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the opening screen that start-up waits on, its layout, and how it is
// dismissed.
#include "app/mainform.h"
#include "dialogs/aboutbox.h"
#include "ui/windowsfixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class AboutBoxTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        createWindows();
    }
};

TEST_F(AboutBoxTest, StartUpWaitsUntilTheOpeningScreenIsDismissed)
{
    bool aboutBoxUp = false;
    bool mainWindowOnScreen = true;
    QTimer::singleShot(50, AboutBox, [&] {
        aboutBoxUp = AboutBox->isVisible();
        mainWindowOnScreen = MainForm->windowHandle() && MainForm->windowHandle()->isVisible();
        AboutBox->hide();
    });

    MainForm->showMaximized();

    EXPECT_TRUE(aboutBoxUp);
    EXPECT_FALSE(mainWindowOnScreen);
    EXPECT_FALSE(AboutBox->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    EXPECT_TRUE(MainForm->windowState() & Qt::WindowMaximized);
}

TEST_F(AboutBoxTest, LaysOutItsLines)
{
    AboutBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutBox));
    // 340 wide, or wider by what the version had to move right (below).
    EXPECT_EQ(AboutBox->height(), 274);
    EXPECT_EQ(AboutBox->windowTitle(), QString::fromUtf8("关于撰灵..."));

    struct Place
    {
        const char *name;
        QPoint position;
        QSize size; ///< empty: sized to its text
    };
    const Place places[] = {
        {"Image1", {16, 24}, {41, 33}},  {"Bevel1", {64, 8}, {2, 257}}, {"Label6", {80, 8}, {}},
        {"Label2", {80, 64}, {257, 17}}, {"Label1", {72, 88}, {}},      {"Bevel2", {72, 112}, {257, 2}},
        {"Label3", {80, 128}, {}},       {"Label4", {80, 144}, {}},     {"Label8", {80, 160}, {}},
        {"Label5", {80, 184}, {}},       {"Label9", {80, 200}, {}},     {"Button1", {152, 240}, {83, 25}},
    };
    for (const Place &place : places) {
        const auto *widget = AboutBox->findChild<QWidget *>(QString::fromUtf8(place.name));
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->pos(), place.position) << place.name;
        if (place.size.isValid())
            EXPECT_EQ(widget->size(), place.size) << place.name;
        else
            EXPECT_EQ(widget->size(), widget->sizeHint()) << place.name;
        EXPECT_TRUE(AboutBox->rect().contains(widget->geometry())) << place.name;
    }

    // The version stands at 224 unless the product's name needs more room.
    const auto *product = AboutBox->findChild<QLabel *>(QStringLiteral("Label6"));
    const auto *version = AboutBox->findChild<QLabel *>(QStringLiteral("Label7"));
    EXPECT_EQ(version->pos(), QPoint(std::max(224, product->geometry().right() + 1), 8));
    EXPECT_EQ(version->size(), version->sizeHint());
    EXPECT_EQ(AboutBox->width(), 340 + version->x() - 224);
    EXPECT_EQ(product->text(), QStringLiteral("ZAVRO"));
    EXPECT_TRUE(product->font().bold());
    EXPECT_EQ(product->font().pointSize(), 36);
    EXPECT_EQ(product->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(AboutBox->findChild<QLabel *>(QStringLiteral("Label7"))->font().underline());
    EXPECT_EQ(AboutBox->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QString::fromUtf8("“撰灵”电子文摘写作系统"));
    EXPECT_FALSE(AboutBox->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    const auto *ok = AboutBox->findChild<QPushButton *>(QStringLiteral("Button1"));
    EXPECT_EQ(ok->text(), QString::fromUtf8("确定"));
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutBoxTest, NoTextOverlapsAnother)
{
    AboutBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutBox));
    // Where each label draws its text within its box.
    std::vector<std::pair<QString, QRect>> texts;
    for (const QLabel *label : AboutBox->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QSize size = label->fontMetrics().boundingRect(QRect(), label->alignment(), label->text()).size();
        const QRect inside
            = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect());
        texts.emplace_back(label->objectName(), inside.translated(label->pos()));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                << texts[i].first.toStdString() << " overlaps " << texts[j].first.toStdString();
}

struct DismissCase
{
    const char *name;
    std::function<void()> dismiss;
};

class Dismiss : public AboutBoxTest, public testing::WithParamInterface<DismissCase>
{
};

TEST_P(Dismiss, HidesTheBoxAndItComesBackFromTheMenu)
{
    auto *aboutItem = MainForm->findChild<QAction *>(QStringLiteral("AboutZAVRO1"));
    for (int round = 0; round < 2; ++round) {
        aboutItem->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(AboutBox));
        GetParam().dismiss();
        EXPECT_TRUE(QTest::qWaitFor([] { return !AboutBox->isVisible(); })) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Dismiss,
                         testing::Values(DismissCase{"Enter", [] { QTest::keyClick(AboutBox, Qt::Key_Return); }},
                                         DismissCase{"Button",
                                                     [] {
                                                         QTest::mouseClick(AboutBox->findChild<QPushButton *>(
                                                                               QStringLiteral("Button1")),
                                                                           Qt::LeftButton);
                                                     }},
                                         DismissCase{"CloseBox", [] { AboutBox->close(); }}),
                         [](const testing::TestParamInfo<DismissCase> &info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, TheMenuOnlyRaisesAnOpenBoxWhereTheUserLeftIt)
{
    MainForm->AboutZAVRO1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutBox));
    // Moved the way the user moves it: by the window system, not by the program.
    const QPoint moved = AboutBox->pos() + QPoint(30, 20);
    AboutBox->windowHandle()->setFramePosition(moved);
    ASSERT_TRUE(QTest::qWaitFor([moved] { return AboutBox->pos() == moved; }));

    MainForm->AboutZAVRO1Click();
    EXPECT_TRUE(AboutBox->isVisible());
    EXPECT_EQ(AboutBox->pos(), moved);
    AboutBox->hide();
    MainForm->AboutZAVRO1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutBox));
    EXPECT_EQ(AboutBox->pos(), moved);
}

} // namespace
