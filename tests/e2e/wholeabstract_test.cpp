// SPDX-License-Identifier: GPL-3.0-or-later
// Whole abstracts on the shipped template sets, written through the windows as a person
// writes them: every blank typed, every list picked, every question passed with Next;
// then the abstract and the answers saved, the answers opened again, and the same
// answers turned into an abstract by the batch mode.
#include "e2e/expectedabstract.h"
#include "e2e/programrun.h"
#include "e2e/shippedsets.h"

#include "app/mainform.h"
#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/rtf/rtfreader.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/answerform.h"
#include "wizard/blankedit.h"
#include "wizard/generator.h"
#include "wizard/insertion.h"

#include <QComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <string>
#include <vector>

namespace {

struct AbstractCase
{
    const char *set;
    const char *primary;
    const char *secondary; ///< nullptr: one language
    int variant;           ///< shifts the patterns and alternatives picked
};

void PrintTo(const AbstractCase &c, std::ostream *out)
{
    *out << c.set << ' ' << c.primary << (c.secondary ? std::string(" + ") + c.secondary : std::string());
}

std::vector<AbstractCase> everyCase()
{
    const char *const languages[] = {"chinese", "english", "french", "german", "japanese", "russian", "spanish"};
    // Chinese with English both ways, and pairs that mix the three code pages.
    const std::array<std::pair<const char *, const char *>, 7> pairs{{{"chinese", "english"},
                                                                      {"english", "chinese"},
                                                                      {"russian", "french"},
                                                                      {"japanese", "german"},
                                                                      {"spanish", "russian"},
                                                                      {"english", "japanese"},
                                                                      {"german", "spanish"}}};
    std::vector<AbstractCase> cases;
    for (const char *set : ShippedSetFolders) {
        for (const char *language : languages)
            cases.push_back({set, language, nullptr, int(cases.size())});
        for (const auto &[primary, secondary] : pairs)
            cases.push_back({set, primary, secondary, int(cases.size())});
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<AbstractCase> &info)
{
    return std::string(info.param.set) + '_' + info.param.primary
           + (info.param.secondary ? std::string("_") + info.param.secondary : std::string());
}

/// Phrases that each language's code page holds: accented Latin letters for the Western
/// languages, Cyrillic for Russian, Chinese characters and kana for the double-byte ones.
const char *const Phrases[LanguageCount][4] = {
    {"锂离子电池", "城市交通网络", "慢性心力衰竭患者", "深度学习模型"},
    {"naïve Bayes models", "café workers", "the Müller cell", "résumé data"},
    {"élèves âgés", "la mémoire à long terme", "façades en béton", "l'œuvre complète"},
    {"Größe der Übergänge", "schäumende Flüssigkeiten", "Straßenverkehr", "Öffnungszeiten"},
    {"ぶどう糖の濃度", "データ解析", "リチウム電池", "大学生の学習"},
    {"уровень глюкозы", "сердечная недостаточность", "ёмкость батареи", "Щёлковский район"},
    {"niños pequeños", "la señal acústica", "¿qué análisis?", "año académico"},
};

/// What was typed and picked on every page, and the abstract that it should give.
struct WrittenAbstract
{
    std::vector<PatternAnswers> primary{MaxQuestions + 1};
    std::vector<PatternAnswers> secondary{MaxQuestions + 1};
    WorkingState expected; ///< sentences, insertions and key words as they should be
};

class WholeAbstract : public ShippedSetsFixture, public testing::WithParamInterface<AbstractCase>
{
protected:
    void SetUp() override
    {
        ShippedSetsFixture::SetUp();
        m_primary = languageByStem(GetParam().primary);
        m_secondary = GetParam().secondary ? languageByStem(GetParam().secondary) : -1;
        ASSERT_GE(m_primary, 0);
        if (GetParam().secondary) {
            ASSERT_GE(m_secondary, 0);
        }
        chooseAbstract(GetParam().set, m_primary, m_secondary);
    }

    int charsetOf(int language) const { return LanguageTable[size_t(language)].charset; }

    QString phrase(int language, int n) const
    {
        const QString text = QString::fromUtf8(Phrases[language][size_t(n % 4)]);
        EXPECT_TRUE(CodePage::canEncode(charsetOf(language), text)) << text.toStdString();
        return text;
    }

    /// Writes every page of the wizard, which must be on question 1.
    void writeEveryPage(WrittenAbstract &written)
    {
        const int last = std::min<int>(state.priTemplate.count, MaxQuestions);
        ASSERT_GE(last, 2);
        for (int q = 1; q <= last; ++q) {
            ASSERT_TRUE(Generator->isVisible());
            ASSERT_EQ(state.qNo, q);
            if (q < last)
                choosePattern(q);
            answerPage(q, written);
            if (q == 2)
                insertText(written);
            User::click(controlOf(Generator, "btNext"));
            const int s = state.records[q].choice;
            written.expected.priSentence[q]
                = expectedSentence(m_primary, state.priTemplate.questions[q].choices[s + 1], written.primary[q]);
            EXPECT_EQ(state.priSentence[q], written.expected.priSentence[q]) << "question " << q;
            if (m_secondary >= 0) {
                written.expected.secSentence[q] = expectedSentence(
                    m_secondary, state.secTemplate.questions[q].choices[s + 1], written.secondary[q]);
                EXPECT_EQ(state.secSentence[q], written.expected.secSentence[q]) << "question " << q;
            }
        }
        EXPECT_FALSE(Generator->isVisible());
        WorkingState &expected = written.expected;
        expected.priTemplate = state.priTemplate;
        expected.secTemplate = state.secTemplate;
        expected.priLang = int16_t(m_primary);
        expected.secLang = int16_t(std::max(m_secondary, 0));
        expected.bilingual = m_secondary >= 0;
        expected.priKeywords = written.primary[last].blanks.at(0);
        if (m_secondary >= 0)
            expected.secKeywords = written.secondary[last].blanks.at(0);
    }

    void choosePattern(int q)
    {
        auto *patterns = controlOf<QComboBox>(Generator, "cbSelect");
        ASSERT_GT(patterns->count(), 0);
        pickWithKeyboard(patterns, (q + GetParam().variant) % patterns->count());
        EXPECT_EQ(state.records[q].choice, patterns->currentIndex());
    }

    /// Types into every blank and picks in every list of the page, in reading order.
    void answerPage(int q, WrittenAbstract &written)
    {
        AnswerForm &form = Generator->answerForm();
        const int split = m_secondary >= 0 ? form.priActiveCount : form.activeCount;
        for (int i = 1; i <= form.activeCount; ++i) {
            const bool primary = i <= split;
            const int language = primary ? m_primary : m_secondary;
            PatternAnswers &answers = primary ? written.primary[q] : written.secondary[q];
            const anActive entry = form.actives[i];
            if (entry.kind == anActive::Blank) {
                BlankEdit *blank = form.blankPool[entry.index];
                User::click(blank);
                const QString text = phrase(language, q + i);
                User::type(blank, text);
                EXPECT_EQ(blank->text(), text);
                answers.blanks.push_back(CodePage::fromUnicode(charsetOf(language), text).bytes);
            } else if (entry.kind == anActive::List) {
                QComboBox *list = form.comboPool[entry.index];
                const int alternative = (q + i + GetParam().variant) % list->count();
                if (i % 2)
                    pickWithMouse(list, alternative);
                else
                    pickWithKeyboard(list, alternative);
                EXPECT_EQ(list->currentIndex(), alternative);
                answers.choices.push_back(alternative);
            }
        }
    }

    /// Opens the insertion editor on the current question, types a text for each
    /// language and presses Enter, which stores it.
    void insertText(WrittenAbstract &written)
    {
        User::click(controlOf(Generator, "btInsert"));
        ASSERT_TRUE(Insertion->isVisible());
        const int q = state.qNo;
        const QString primaryText = phrase(m_primary, 3);
        User::type(controlOf(Insertion, "pEditor"), primaryText);
        written.expected.priInsert[q] = CodePage::fromUnicode(charsetOf(m_primary), primaryText).bytes;
        if (m_secondary >= 0) {
            const QString secondaryText = phrase(m_secondary, 2);
            User::type(controlOf(Insertion, "sEditor"), secondaryText);
            written.expected.secInsert[q] = CodePage::fromUnicode(charsetOf(m_secondary), secondaryText).bytes;
        }
        QTest::keyClick(controlOf(Insertion, "pEditor"), Qt::Key_Return);
        EXPECT_FALSE(Insertion->isVisible());
        EXPECT_EQ(state.priInsert[q], written.expected.priInsert[q]);
    }

    std::vector<std::string> editorLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < MainForm->editor()->lineCount(); ++i)
            lines.push_back(MainForm->editor()->lineBytes(i));
        return lines;
    }

    /// The RTF document read back holds the abstract's lines, every run in the
    /// character set of its language.
    void expectRtfHolds(const QByteArray &rtf, const WrittenAbstract &written)
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        ASSERT_TRUE(readRtf(rtf, cursor));
        const WorkingState &expected = written.expected;
        const int last = std::min<int>(expected.priTemplate.count, MaxQuestions);
        const std::vector<std::string> lines = expectedArticle(expected, last);
        QTextBlock block = document.begin();
        for (int line = 0; line < int(lines.size()); ++line, block = block.next()) {
            ASSERT_TRUE(block.isValid()) << "line " << line;
            const int charset = expectedLineCharset(expected, last, line);
            EXPECT_EQ(block.text(), textOf(charset, lines[size_t(line)])) << "line " << line;
            for (auto run = block.begin(); !run.atEnd(); ++run)
                EXPECT_EQ(RunFormat::charsetOf(run.fragment().charFormat()), charset) << "line " << line;
        }
        for (; block.isValid(); block = block.next())
            EXPECT_TRUE(block.text().isEmpty());
    }

    /// Opens the custom template `name` and passes every page with Next, checking that
    /// each page shows what was typed.
    void reopen(const QString &name, const WrittenAbstract &written)
    {
        m_dialogs.queueOpen(path(name));
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        QTest::keyClick(MainForm->editor(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(Generator->isVisible());
        const int last = std::min<int>(state.priTemplate.count, MaxQuestions);
        for (int q = 1; q <= last && Generator->isVisible(); ++q) {
            ASSERT_EQ(state.qNo, q);
            std::vector<std::string> shown;
            const AnswerForm &form = Generator->answerForm();
            for (int i = 1; i <= form.activeCount; ++i)
                if (form.actives[i].kind == anActive::Blank)
                    shown.push_back(form.blankPool[form.actives[i].index]->bytes());
            std::vector<std::string> typed = written.primary[q].blanks;
            typed.insert(typed.end(), written.secondary[q].blanks.begin(), written.secondary[q].blanks.end());
            EXPECT_EQ(shown, typed) << "question " << q;
            User::click(controlOf(Generator, "btNext"));
        }
        EXPECT_FALSE(Generator->isVisible());
    }

    int m_primary = -1;
    int m_secondary = -1;
};

TEST_P(WholeAbstract, WrittenSavedReopenedAndTurnedOutByTheBatchMode)
{
    User::click(controlOf(MainForm, "btnNew"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Generator));
    WrittenAbstract written;
    writeEveryPage(written);
    if (HasFatalFailure())
        return;
    const int last = std::min<int>(state.priTemplate.count, MaxQuestions);
    written.expected.templatePath = state.templatePath; // where the set's headings file is
    const std::vector<std::string> abstract = expectedArticle(written.expected, last);
    ASSERT_EQ(editorLines(), abstract);

    // The abstract as RTF.
    m_dialogs.queueSave(path(QStringLiteral("abstract.doc")));
    User::click(controlOf(MainForm, "btnSave"));
    EXPECT_EQ(MainForm->statusText(), QString::fromUtf8("文件已经保存。| File saved."));
    const QByteArray rtf = readBytes(QStringLiteral("abstract.doc"));
    expectRtfHolds(rtf, written);

    // The answers as a custom template, opened again after a new abstract has cleared them.
    m_dialogs.queueSave(path(QStringLiteral("answers.ini")));
    User::menu("N6");
    // 720 lines, then the trailer.
    EXPECT_EQ(readBytes(QStringLiteral("answers.ini")).split('\n').value(720), "[Abstractix]\r");
    User::menu("New1");
    Generator->close();
    User::menu("Clear1");
    ASSERT_TRUE(MainForm->editor()->toPlainText().isEmpty());
    reopen(QStringLiteral("answers.ini"), written);
    EXPECT_EQ(editorLines(), abstract);
    m_dialogs.queueSave(path(QStringLiteral("again.doc")));
    User::click(controlOf(MainForm, "btnSave"));
    EXPECT_EQ(readBytes(QStringLiteral("again.doc")), rtf);

    // The batch mode turns the same answers into the same document.
    QStringList arguments{QStringLiteral("--batch"),   path(QStringLiteral("answers.ini")),
                          QStringLiteral("--set"),     QString::fromLatin1(GetParam().set),
                          QStringLiteral("--primary"), QString::fromLatin1(GetParam().primary),
                          QStringLiteral("--output"),  path(QStringLiteral("batch.rtf"))};
    if (GetParam().secondary)
        arguments << QStringLiteral("--secondary") << QString::fromLatin1(GetParam().secondary);
    const ProgramRun batch = runProgram(arguments, m_startDir.path());
    EXPECT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    EXPECT_EQ(batch.errors, QString());
    EXPECT_EQ(readBytes(QStringLiteral("batch.rtf")), rtf);
}

INSTANTIATE_TEST_SUITE_P(ShippedSets, WholeAbstract, testing::ValuesIn(everyCase()), caseName);

} // namespace
