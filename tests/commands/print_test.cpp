// SPDX-License-Identifier: GPL-3.0-or-later
// Print: one job with the program's title, the abstract within the page margins, page
// after page, printed here into a PDF file; a job that fails is reported.
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "commands/fulldisk.h"
#include "platform/widgets/pagemargins.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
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
/// take when each page is the area within the page margins, within 5% of a line's height.
std::pair<int, int> pageRange(int lines)
{
    if (lines == 0)
        return {1, 1};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    applyPageMargins(printer);
    const qreal page = printer.height();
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
    // One edit, so that the live check runs once and not once a line.
    QTextCursor edit(MainForm->editor()->document());
    edit.beginEditBlock();
    for (int n = 1; n <= GetParam(); ++n)
        MainForm->editor()->addLine("Line " + std::to_string(n) + " of the abstract.");
    edit.endEditBlock();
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

/// The bounding boxes of the words of a PDF file in points, as poppler's pdftotext gives
/// them, and the page's size; nothing when pdftotext is missing.
struct PdfWords
{
    QSizeF page;
    std::vector<QRectF> words;
};

std::optional<PdfWords> pdfWords(const QString &pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfWords result;
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpressionMatch size = page.match(html);
    if (size.hasMatch())
        result.page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    static const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch box = it.next();
        result.words.push_back(QRectF(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                                      QPointF(box.captured(3).toDouble(), box.captured(4).toDouble())));
    }
    return result;
}

TEST_F(PrintCommand, PagesKeepMarginsWhereThePrinterReportsNone)
{
    // Lines of short words that wrap at the right margin, on one page.
    for (int n = 1; n <= 20; ++n) {
        std::string line = "Line " + std::to_string(n);
        for (int word = 0; word < 30; ++word)
            line += " words";
        MainForm->editor()->addLine(line);
    }
    m_dialogs.setPrintToPdf(path(QStringLiteral("abstract.pdf")));
    m_dialogs.queuePrint(true);
    MainForm->Print1Click();
    const std::optional<PdfWords> pdf = pdfWords(path(QStringLiteral("abstract.pdf")));
    if (!pdf)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_FALSE(pdf->words.empty());
    const qreal margin = MinimumPageMarginMm / 25.4 * 72 - 0.5; // points, less rounding
    QRectF used;
    for (const QRectF &word : pdf->words)
        used |= word;
    EXPECT_GE(used.left(), margin);
    EXPECT_GE(used.top(), margin);
    EXPECT_LE(used.right(), pdf->page.width() - margin);
    EXPECT_LE(used.bottom(), pdf->page.height() - margin);
    // The text does reach near the margins: the page is used, not shrunk.
    EXPECT_LE(used.left(), margin + 2);
    EXPECT_GE(used.right(), pdf->page.width() - margin - 40);
    EXPECT_LE(used.top(), margin + 20);
}

struct PrintFailureCase
{
    const char *name;
    bool fullDisk;      ///< the PDF goes to a full disk, else into a folder that does not exist
    const char *reason; ///< what the error box says after the file's name
};

class PrintFailure : public CommandsFixture, public testing::WithParamInterface<PrintFailureCase>
{
};

TEST_P(PrintFailure, IsReportedLikeAFailedSave)
{
    const FullDisk disk(QStringLiteral("abstract.pdf"), "old", 4096); // fills during the write
    if (GetParam().fullDisk && !disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (not root)";
    const QString pdf = GetParam().fullDisk ? disk.path(QStringLiteral("abstract.pdf"))
                                            : path(QStringLiteral("missing/abstract.pdf"));
    MainForm->editor()->addLine("An abstract that cannot be printed.");
    m_dialogs.setPrintToPdf(pdf);
    m_dialogs.queuePrint(true);
    MainForm->Print1Click();
    EXPECT_EQ(errors(), QStringList{QString::fromUtf8("无法打印(Cannot print) %1:\n%2")
                                        .arg(QDir::toNativeSeparators(pdf), QString::fromLatin1(GetParam().reason))});
    if (GetParam().fullDisk)
        EXPECT_EQ(disk.read(QStringLiteral("abstract.pdf")), "old");
    else
        EXPECT_FALSE(QFile::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintFailure,
                         testing::Values(PrintFailureCase{"FolderMissing", false, "No such file or directory"},
                                         PrintFailureCase{"DiskFull", true, "No space left on device"}),
                         [](const testing::TestParamInfo<PrintFailureCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
