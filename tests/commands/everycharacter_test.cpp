// SPDX-License-Identifier: GPL-3.0-or-later
// Every character typed into a blank comes back: in the abstract, from a custom template
// reopened, and from every document type as its own reader sees it (LibreOffice for RTF
// and OpenDocument, poppler for PDF).
#include "app/mainform.h"
#include "commands/commandsfixture.h"
#include "export/documenttypes.h"
#include "platform/documentruns.h"
#include "platform/rtf/rtfreader.h"
#include "platform/widgets/richlineeditor.h"
#include "support/libreoffice.h"
#include "wizard/generator.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

/// Characters that researchers type every day and that the languages' code pages lack in
/// part: greater or equal, plus-minus, micro, times, minus, alpha, beta, en dash.
const QString Symbols = QString::fromUtf8("≥±μ×−αβ–");

/// The texts typed into one language's blanks, page by page: each holds every symbol.
QStringList blankTexts(int language)
{
    const char *words[7][3] = {{"样本", "误差", "系数"},
                               {"sample", "error", "ratio"},
                               {"échantillon", "écart", "taux"},
                               {},
                               {},
                               {"выборка", "ошибка", "доля"},
                               {}};
    QStringList texts;
    for (const char *word : words[language])
        texts += QString::fromUtf8(word) + Symbols + QString::fromUtf8(word);
    return texts;
}

/// A text without its white space: readers of PDF and office files break and join lines
/// their own way.
QString squeezed(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

/// What a program prints for `arguments`; empty when it cannot be run.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PairCase
{
    const char *name;
    int primary;
    int secondary;
};

class EveryCharacter : public CommandsFixture, public testing::WithParamInterface<PairCase>
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        writeLibrary(QStringLiteral("set"), "french", ANSI_CHARSET,
                     {"Test-FR", "Question 1 Quel est le sujet ?", "Choice 1 Cet article ( décrit / présente ) ... .",
                      "Question 2 Qu’a-t-on trouvé ?", "Choice 1 Nous avons trouvé que ... .", "Question 3 Mots-clés",
                      "Choice 1 ..."});
        chooseLanguages(GetParam().primary, GetParam().secondary);
        const QStringList primary = blankTexts(GetParam().primary);
        const QStringList secondary = blankTexts(GetParam().secondary);
        writeAbstract({{primary[0], secondary[0]}, {primary[1], secondary[1]}, {primary[2], secondary[2]}});
    }

    /// Whether `read` holds every text typed into the blanks; the failure names the first
    /// one it lacks.
    static testing::AssertionResult holdsEveryText(const QString &read)
    {
        for (const int language : {GetParam().primary, GetParam().secondary})
            for (const QString &text : blankTexts(language))
                if (!squeezed(read).contains(squeezed(text)))
                    return testing::AssertionFailure() << "lacks " << text.toStdString() << " in:\n"
                                                       << read.toStdString();
        return testing::AssertionSuccess();
    }
};

TEST_P(EveryCharacter, IsKeptInTheAbstractAndInAReopenedTemplate)
{
    const QStringList abstract = blockTexts(*MainForm->editor()->document());
    EXPECT_TRUE(holdsEveryText(abstract.join(u'\n')));

    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    MainForm->N6Click();
    MainForm->New1Click();
    Generator->close();
    MainForm->Clear1Click();
    m_dialogs.queueOpen(path(QStringLiteral("answers.ini")));
    MainForm->New2Click();
    ASSERT_TRUE(Generator->isVisible());
    for (int page = 0; page < 3; ++page)
        clickNext();
    EXPECT_EQ(blockTexts(*MainForm->editor()->document()), abstract);
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_P(EveryCharacter, IsKeptInEveryDocumentType)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    for (const DocumentType &type : documentTypes()) {
        const QString extension = QString::fromLatin1(type.extension);
        SCOPED_TRACE(extension.toStdString());
        const QString fileName = path(QStringLiteral("abstract.") + extension);
        m_dialogs.queueSave(fileName);
        MainForm->Saveas1Click();
        ASSERT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        switch (type.kind) {
        case DocumentKind::Rtf: {
            // The program's own reader, as Paste reads RTF; LibreOffice below.
            QTextDocument read;
            loadRtfOrPlainText(bytes, read);
            EXPECT_TRUE(holdsEveryText(read.toPlainText()));
            if (extension == QStringLiteral("rtf") && hasLibreOffice()) {
                EXPECT_TRUE(holdsEveryText(readWithLibreOffice(fileName, scratch)));
            }
            break;
        }
        case DocumentKind::Odt:
            if (hasLibreOffice()) {
                EXPECT_TRUE(holdsEveryText(readWithLibreOffice(fileName, scratch)));
            }
            break;
        case DocumentKind::Pdf:
            if (!pdftotext.isEmpty()) {
                EXPECT_TRUE(holdsEveryText(output(pdftotext, {fileName, QStringLiteral("-")})));
            }
            break;
        case DocumentKind::Text:
        case DocumentKind::Latex:
        case DocumentKind::Markdown:
            EXPECT_TRUE(holdsEveryText(QString::fromUtf8(bytes)));
            break;
        }
    }
    if (!hasLibreOffice() || pdftotext.isEmpty())
        GTEST_SKIP() << "read by the program only: LibreOffice or poppler is not installed";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryCharacter,
                         testing::Values(PairCase{"ChineseAndEnglish", Chinese, English},
                                         PairCase{"FrenchAndRussian", French, Russian}),
                         [](const testing::TestParamInfo<PairCase> &info) { return std::string(info.param.name); });

} // namespace
