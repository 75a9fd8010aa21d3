// SPDX-License-Identifier: GPL-3.0-or-later
// Print: one job with the program's title, the abstract over the whole printable area of
// each page, page after page, printed here into a PDF file.
#include "app/mainform.h"
#include "commands/commandsfixture.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>

#include <cmath>

namespace {

/// The pages of a PDF file that Qt wrote.
int pdfPages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
    int pages = 0;
    QRegularExpressionMatchIterator match = page.globalMatch(QString::fromLatin1(pdf));
    for (; match.hasNext(); match.next())
        ++pages;
    return pages;
}

/// The least and the most pages that `lines` lines of the editor's default attributes
/// take when each page is the whole printable area, within 5% of a line's height.
std::pair<int, int> pageRange(int lines)
{
    if (lines == 0)
        return {1, 1};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const qreal page = printer.pageLayout().fullRectPixels(printer.resolution()).height();
    const TextAttributes attributes = MainForm->editor()->attributes();
    QFont font(attributes.face);
    font.setPointSize(attributes.pointSize);
    const qreal line = QFontMetricsF(font, &printer).height();
    const int least = int(std::ceil(lines * line * 0.95 / page));
    const int most = int(std::ceil(lines / std::floor(page / (line * 1.05))));
    return {least, most};
}

using PrintCommand = CommandsFixture;

TEST_F(PrintCommand, CancelledDialogPrintsNothing)
{
    const QString pdf = path(QStringLiteral("abstract.pdf"));
    m_dialogs.setPrintToPdf(pdf);
    MainForm->Print1Click();
    EXPECT_EQ(m_dialogs.callsOf(ScriptedDialogs::Call::Kind::Print).size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf));
}

class PrintedPages : public CommandsFixture, public testing::WithParamInterface<int>
{
};

TEST_P(PrintedPages, CoverTheWholeAbstract)
{
    for (int n = 1; n <= GetParam(); ++n)
        MainForm->editor()->addLine("Line " + std::to_string(n) + " of the abstract.");
    state.saved = true;
    MainForm->setStatusText(QString());
    const QString pdf = path(QStringLiteral("abstract.pdf"));
    m_dialogs.setPrintToPdf(pdf);
    m_dialogs.queuePrint(true);

    QTest::mouseClick(MainForm->findChild<QToolButton *>(QStringLiteral("btnPrint")), Qt::LeftButton);

    const QByteArray printed = readBytes(QStringLiteral("abstract.pdf"));
    const auto [least, most] = pageRange(GetParam());
    EXPECT_GE(pdfPages(printed), least);
    EXPECT_LE(pdfPages(printed), most);
    // The job's title, as a PDF writes a text: UTF-16 with its byte-order mark.
    QByteArray title("(\xFE\xFF");
    for (const QChar unit : QString::fromUtf8("摘要由撰灵ZAVRO G1.0创建"))
        title.append(char(unit.unicode() >> 8)).append(char(unit.unicode() & 0xFF));
    EXPECT_TRUE(printed.contains(title + ')'));
    EXPECT_TRUE(state.saved);
    EXPECT_EQ(MainForm->statusText(), QString());
    EXPECT_TRUE(errors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lines, PrintedPages, testing::Values(0, 1, 30, 1200),
                         [](const testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "Lines"; });

} // namespace
