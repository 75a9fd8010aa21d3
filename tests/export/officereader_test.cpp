// SPDX-License-Identifier: GPL-3.0-or-later
// The exported documents as real readers see them: LibreOffice opens the OpenDocument text,
// poppler reads the PDF's pages and text.
#include "export/exportdocument.h"
#include "export/exportformats.h"
#include "platform/widgets/documentprinter.h"
#include "support/libreoffice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *const Texts[] = {
    "本文研究了维生素D对骨密度的影响。",
    "We studied the effect of vitamin D on bone density.",
    "Nous avons étudié l’effet de la vitamine D\u00a0: résultats.",
    "Wir untersuchten die Wirkung von Vitamin D auf die Knochendichte.",
    "本研究では、ビタミンDの効果を検討した。",
    "Мы изучили влияние витамина D на плотность костной ткани.",
    "Estudiamos el efecto de la vitamina D en la densidad ósea.",
};

/// What a program prints for `arguments`; empty when it cannot be run.
QString output(const char *program, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(OfficeReader, LibreOfficeReadsEveryLanguageOfTheOdt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (Debian: libreoffice-writer-nogui)";
    QTextDocument document;
    QTextCursor cursor(&document);
    for (int language = 0; language < 7; ++language) {
        QTextCharFormat format;
        RunLanguage::set(format, language);
        cursor.movePosition(QTextCursor::End);
        if (language > 0)
            cursor.insertBlock();
        cursor.insertText(QString::fromUtf8(Texts[language]), format);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile odt(dir.filePath(QStringLiteral("abstract.odt")));
    ASSERT_TRUE(odt.open(QIODevice::WriteOnly));
    odt.write(odtBytes(document));
    odt.close();

    const QString read = readWithLibreOffice(odt.fileName(), dir);
    ASSERT_FALSE(read.isEmpty()) << "LibreOffice did not convert the file";
    for (const char *text : Texts)
        EXPECT_TRUE(read.contains(QString::fromUtf8(text))) << text;
}

TEST(OfficeReader, PopplerReadsThePdfsPagesAndText)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler is not installed (Debian: poppler-utils)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFont(QFont(QStringLiteral("Liberation Serif"), 12));
    cursor.insertText(QStringLiteral("First line of the abstract."), format);
    const QString onePage = dir.filePath(QStringLiteral("one.pdf"));
    ASSERT_EQ(exportPdf(document, onePage, QStringLiteral("Abstract")), std::nullopt);
    EXPECT_TRUE(output("pdfinfo", {onePage}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(
        output("pdftotext", {onePage, QStringLiteral("-")}).contains(QStringLiteral("First line of the abstract.")));

    // Enough lines for several pages: each comes out, and the pages are counted.
    for (int line = 1; line <= 150; ++line)
        cursor.insertText(QStringLiteral("\nLine number %1 of a long abstract.").arg(line), format);
    const QString pages = dir.filePath(QStringLiteral("pages.pdf"));
    ASSERT_EQ(exportPdf(document, pages, QStringLiteral("Abstract")), std::nullopt);
    const QRegularExpressionMatch count
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(output("pdfinfo", {pages}));
    ASSERT_TRUE(count.hasMatch());
    EXPECT_GE(count.captured(1).toInt(), 3);
    const QString text = output("pdftotext", {pages, QStringLiteral("-")});
    for (int line : {1, 75, 150})
        EXPECT_TRUE(text.contains(QStringLiteral("Line number %1 of a long abstract.").arg(line))) << line;
}

} // namespace
