// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names: every control of the five windows has one; the tool-bar buttons are
// named by their hints, the wizard's pooled controls by their role and position.
#include "app/mainform.h"
#include "data/languagetable.h"
#include "dialogs/aboutbox.h"
#include "dialogs/readme.h"
#include "platform/core/codepage.h"
#include "ui/windowsfixture.h"
#include "wizard/answerform.h"
#include "wizard/blankedit.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"
#include "wizard/patternlabel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <initializer_list>

namespace {

/// What assistive technology reads as a control's name: its own accessible name, or for
/// a button or a label the text that it shows.
QString nameOf(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QString(button->text()).remove(QLatin1Char('&'));
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().trimmed();
    return {};
}

/// Whether a user reads or works with `widget`, rather than it holding others.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget)
           || qobject_cast<const QLabel *>(widget) || qobject_cast<const QMenuBar *>(widget)
           || qobject_cast<const QStatusBar *>(widget);
}

/// Parts that Qt makes of its own controls (the menu bar's overflow button, a list's
/// pop-up) are named by Qt itself.
bool isQtPart(const QWidget *widget, const QWidget *window)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox *>(w))
            return true;
    }
    return false;
}

/// The tool bar's two blank labels only make room between its buttons and its lists.
bool isSpacing(const QWidget *widget)
{
    return widget->objectName() == QLatin1String("Space1") || widget->objectName() == QLatin1String("Space2");
}

class AccessibleNames : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        createWindows();
    }

    AnswerForm &pools() { return MainForm->wizard()->answerForm(); }
    /// The insertion editor, created as the wizard's Insert creates it.
    static TInsertion *insertion() { return MainForm->wizard()->insertionEditor(); }
};

TEST_F(AccessibleNames, EveryControlOfTheFiveWindowsHasOne)
{
    pools(); // the pooled controls, as the wizard's first page builds them
    int controls = 0;
    for (QWidget *window :
         std::initializer_list<QWidget *>{MainForm, MainForm->wizard(), AboutBox, MainForm->readme(), insertion()}) {
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (!isControl(widget) || isQtPart(widget, window) || isSpacing(widget))
                continue;
            ++controls;
            EXPECT_FALSE(nameOf(widget).isEmpty())
                << window->metaObject()->className() << ": " << widget->metaObject()->className() << " \""
                << widget->objectName().toStdString() << '"';
        }
    }
    // The pools alone hold 112 controls; a walk that misses them proves nothing.
    EXPECT_GT(controls, ActivesSize);
}

TEST_F(AccessibleNames, ToolBarButtonsAreNamedByTheirHints)
{
    for (const char *name : {"btnNew", "btnSave", "btnCopy", "btnPrint"}) {
        const auto *button = MainForm->findChild<QToolButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        EXPECT_EQ(button->accessibleName(), button->toolTip()) << name;
    }
}

TEST_F(AccessibleNames, ListsThatShowTheSameEntryAreToldApart)
{
    // Both language lists show "汉语(Chinese)" at start; their names and labels differ.
    const QStringList lists = {QStringLiteral("cbTemplate"), QStringLiteral("cbLanguage"), QStringLiteral("cbPrimary"),
                               QStringLiteral("cbSecondary")};
    QStringList names;
    for (const QString &list : lists)
        names << MainForm->findChild<QComboBox *>(list)->accessibleName();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), lists.size()) << names.join(QLatin1Char(',')).toStdString();

    struct Buddy
    {
        QWidget *window;
        const char *label;
        const char *control;
    };
    for (const Buddy &pair : {Buddy{MainForm, "lbPrimary", "cbPrimary"}, Buddy{MainForm, "lbSecondary", "cbSecondary"},
                              Buddy{insertion(), "lbPri", "pEditor"}, Buddy{insertion(), "lbSec", "sEditor"}}) {
        const auto *label = pair.window->findChild<QLabel *>(QString::fromLatin1(pair.label));
        ASSERT_NE(label, nullptr) << pair.label;
        ASSERT_NE(label->buddy(), nullptr) << pair.label;
        EXPECT_EQ(label->buddy()->objectName(), QString::fromLatin1(pair.control));
    }
}

struct PoolCase
{
    const char *pool;
    int position;
    const char *name;
};

class PooledControlNames : public AccessibleNames, public testing::WithParamInterface<PoolCase>
{
protected:
    QWidget *control()
    {
        const std::string pool = GetParam().pool;
        const int i = GetParam().position;
        if (pool == "label")
            return pools().labelPool[i];
        if (pool == "blank")
            return pools().blankPool[i];
        return pools().comboPool[i];
    }
};

TEST_P(PooledControlNames, TellRoleAndPosition)
{
    EXPECT_EQ(control()->accessibleName(), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Pools, PooledControlNames,
                         testing::Values(PoolCase{"label", 1, "标签 1 (Label 1)"},
                                         PoolCase{"label", LabelPoolSize, "标签 64 (Label 64)"},
                                         PoolCase{"blank", 3, "空白 3 (Blank 3)"},
                                         PoolCase{"blank", BlankPoolSize, "空白 32 (Blank 32)"},
                                         PoolCase{"list", 2, "选项列表 2 (Choice list 2)"},
                                         PoolCase{"list", ComboPoolSize, "选项列表 16 (Choice list 16)"}));

TEST_F(AccessibleNames, APooledLabelKeepsItsWordsInItsDescription)
{
    PatternLabel *label = pools().labelPool[5];
    label->setLine(GB2312_CHARSET, CodePage::fromUnicode(GB2312_CHARSET, QString::fromUtf8("之一是")).bytes);
    EXPECT_EQ(label->accessibleName(), QString::fromUtf8("标签 5 (Label 5)"));
    EXPECT_EQ(label->accessibleDescription(), QString::fromUtf8("之一是"));
}

TEST_F(AccessibleNames, TheAboutBoxButtonAndPictureHaveNames)
{
    EXPECT_EQ(AboutBox->findChild<QPushButton *>(QStringLiteral("Button1"))->accessibleName(),
              QString::fromUtf8("确定(OK)"));
    EXPECT_FALSE(AboutBox->findChild<QLabel *>(QStringLiteral("Image1"))->accessibleName().isEmpty());
}

} // namespace
