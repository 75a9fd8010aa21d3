// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh abstract of every shipped template set, in every language and every pair of
// languages, written by the batch mode with every blank filled: the check finds nothing
// to mend in its spacing. And the joined text as LibreOffice reads the saved RTF.
#include "e2e/shippedsets.h"
#include "support/libreoffice.h"

#include "app/batch.h"
#include "app/checkpanel.h"
#include "app/mainform.h"
#include "check/finding.h"
#include "data/customtemplate.h"
#include "data/languagetable.h"
#include "data/library.h"
#include "data/pattern.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/widgets/richlineeditor.h"

#include <algorithm>
#include <array>

namespace {

/// A word of each language for every blank.
const char *const Words[LanguageCount] = {"样本",    "samples",      "\u00E9chantillons",
                                          "Proben",  "\u8A66\u6599", "\u043E\u0431\u0440\u0430\u0437\u0446\u044B",
                                          "muestras"};

QString stemOf(int language)
{
    return QString::fromLatin1(LanguageTable[size_t(language)].fileStem);
}

int blanksOf(int language, const std::string &pattern)
{
    const std::vector<PatternElement> elements = readPattern(LanguageTable[size_t(language)].charset, pattern);
    return int(std::count_if(elements.begin(), elements.end(),
                             [](const PatternElement &e) { return e.kind == PatternElement::Kind::Blank; }));
}

class FreshAbstract : public ShippedSetsFixture
{
protected:
    aTemplate library(const char *set, int language) const
    {
        return loadLibraryFile(
            (path(QString::fromLatin1(set)) + u'/' + stemOf(language) + QStringLiteral(".lib")).toStdString());
    }

    /// Answers that pick pattern (q + shift) of each question, with the primary words in
    /// the primary pattern's blanks and the secondary words after them.
    std::string answers(const aTemplate &primary, int priLang, int secLang, int shift) const
    {
        WorkingState s;
        initRecord(s);
        const std::string priWord
            = CodePage::fromUnicode(LanguageTable[size_t(priLang)].charset, QString::fromUtf8(Words[priLang])).bytes;
        const std::string secWord = secLang < 0 ? std::string()
                                                : CodePage::fromUnicode(LanguageTable[size_t(secLang)].charset,
                                                                        QString::fromUtf8(Words[secLang]))
                                                      .bytes;
        for (int q = 1; q <= std::min<int>(primary.count, MaxQuestions); ++q) {
            const aQuestion &question = primary.questions[q];
            const int choice = question.choiceCount > 0 ? (q + shift) % question.choiceCount : 0;
            s.records[q].choice = int16_t(choice);
            const int primaryBlanks = blanksOf(priLang, question.choices[choice + 1]);
            for (int k = 1; k <= MaxBlanks; ++k)
                s.records[q].blanks[k] = k <= primaryBlanks ? priWord : secWord;
        }
        return writeCustomTemplate(s);
    }

    /// The spacing findings of the abstract in the main window, one line each.
    QStringList spacingFindings(int languages) const
    {
        MainForm->checkPanel()->recheck();
        EXPECT_EQ(MainForm->checkPanel()->report().lengths.size(), languages) << "every language was checked";
        QStringList found;
        for (const CheckFinding &finding : MainForm->checkPanel()->report().findings)
            if (finding.kind == FindingKind::Spacing)
                found += stemOf(finding.language) + QStringLiteral(": ") + finding.message;
        return found;
    }
};

TEST_F(FreshAbstract, EverySetLanguageAndPairHasNoSpacingFinding)
{
    int shift = 0;
    for (const char *set : ShippedSetFolders) {
        for (int primary = 0; primary < LanguageCount; ++primary) {
            const aTemplate primaryLibrary = library(set, primary);
            ASSERT_GT(primaryLibrary.count, 1) << set << ' ' << primary;
            for (int secondary = -1; secondary < LanguageCount; ++secondary) {
                if (secondary == primary)
                    continue;
                writeFile(QStringLiteral("answers.ini"), answers(primaryLibrary, primary, secondary, shift++));
                BatchJob job;
                job.answers = path(QStringLiteral("answers.ini"));
                job.set = QString::fromLatin1(set);
                job.primary = stemOf(primary);
                job.secondary = secondary < 0 ? QString() : stemOf(secondary);
                job.output = path(QStringLiteral("out.txt"));
                const std::string where
                    = std::string(set) + ' ' + job.primary.toStdString() + ' ' + job.secondary.toStdString();
                const std::optional<QString> failure = runBatch(job);
                ASSERT_FALSE(failure) << where << ": " << failure->toStdString();
                const QStringList findings = spacingFindings(secondary < 0 ? 1 : 2);
                EXPECT_TRUE(findings.isEmpty())
                    << where << "\n  " << findings.join(QStringLiteral("\n  ")).toStdString() << "\n"
                    << MainForm->editor()->toPlainText().toStdString();
            }
        }
    }
}

class JoinedRtf : public WindowsFixture
{
};

TEST_F(JoinedRtf, LibreOfficeReadsTheJoinedTextOfTheSavedRtf)
{
    if (!hasLibreOffice())
        GTEST_SKIP() << "LibreOffice is not installed";
    writeFile(QStringLiteral("list.lst"), "set\r\nTest set\r\n");
    writeLibrary(QStringLiteral("set"), "french", ANSI_CHARSET,
                 {"Test-FR", "Question 1 But ?", "Choice 1 Afin de ... , nous montrons que ... : ... .",
                  "Question 2 Mots-cl\u00E9s", "Choice 1 ..."});
    writeLibrary(QStringLiteral("set"), "spanish", ANSI_CHARSET,
                 {"Test-ES", "Question 1 Objetivo", "Choice 1 Debido a ... , ( el / un ) ... crece .",
                  "Question 2 Palabras clave", "Choice 1 ..."});
    WorkingState s;
    initRecord(s);
    const char *const typed[] = {"expliquer", "il existe", "une limite", "el aumento", "gasto"};
    for (int k = 0; k < 5; ++k)
        s.records[1].blanks[k + 1] = typed[k];
    writeFile(QStringLiteral("answers.ini"), writeCustomTemplate(s));
    createWindows();
    showMainWindow();

    BatchJob job;
    job.answers = path(QStringLiteral("answers.ini"));
    job.set = QStringLiteral("set");
    job.primary = QStringLiteral("french");
    job.secondary = QStringLiteral("spanish");
    job.output = path(QStringLiteral("out.rtf"));
    const std::optional<QString> failure = runBatch(job);
    ASSERT_FALSE(failure) << failure->toStdString();

    QTemporaryDir office;
    const QString read = readWithLibreOffice(job.output, office);
    QStringList lines;
    for (const QString &line : read.split(u'\n'))
        lines += line.trimmed(); // LibreOffice may write the paragraph's indent its own way
    EXPECT_TRUE(
        lines.contains(QString::fromUtf8("Afin d\u2019expliquer, nous montrons qu\u2019il existe\u00A0: une limite.")))
        << read.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Debido al aumento, el gasto crece."))) << read.toStdString();
}

} // namespace
