// SPDX-License-Identifier: GPL-3.0-or-later
// The exported documents as real readers see them: LibreOffice opens the OpenDocument text.
#include "export/exportdocument.h"
#include "export/exportformats.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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

/// What LibreOffice reads from `file`, converted to UTF-8 text.
QString readWithLibreOffice(const QString &file, const QTemporaryDir &dir)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // A profile of its own, so that no desktop's LibreOffice or another test run interferes.
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                           dir.filePath(QStringLiteral("out")), file});
    if (!process.waitForFinished(120000))
        return {};
    QFile text(dir.filePath(QStringLiteral("out/") + QFileInfo(file).completeBaseName() + QStringLiteral(".txt")));
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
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

} // namespace
