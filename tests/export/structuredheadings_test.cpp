// SPDX-License-Identifier: GPL-3.0-or-later
// A structured abstract's headings as journals print them: bold, each starting a paragraph
// (or run in where the journal profile asks), in the editor, in RTF and OpenDocument as
// LibreOffice reads them back, and in LaTeX and Markdown.
#include "data/languagetable.h"
#include "data/setheadings.h"
#include "data/state.h"
#include "export/abstractsections.h"
#include "export/exportformats.h"
#include "platform/core/settingsstore.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/widgets/richlineeditor.h"
#include "support/libreoffice.h"
#include "wizard/article.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

TEST(SetHeadings, ReadsTheQuestionsThatOpenWithAHeading)
{
    const struct
    {
        const char *file;
        std::vector<int> questions;
        std::vector<std::string> errors;
    } cases[] = {
        {"# headings\r\nquestions 8 1 3\nquestions 11 3\n", {1, 3, 8, 11}, {}},
        {"", {}, {}},
        {"questions 1 x\nquestions 17\nquestions\nheadings 1\n",
         {},
         {"line 1: \"x\" is no question number from 1 to 16", "line 2: \"17\" is no question number from 1 to 16",
          "line 3: expected \"questions N N ...\"", "line 4: expected \"questions N N ...\""}},
    };
    for (const auto &c : cases) {
        const SetHeadings headings = readSetHeadings(c.file);
        EXPECT_EQ(headings.questions, c.questions) << c.file;
        EXPECT_EQ(headings.errors, c.errors) << c.file;
    }
    EXPECT_TRUE(readSetHeadings("questions 3").opensWithHeading(3));
    EXPECT_FALSE(readSetHeadings("questions 3").opensWithHeading(2));
}

aTemplate questions(int count)
{
    aTemplate t;
    for (int q = 1; q <= count; ++q) {
        t.questions[q].text = "q";
        t.questions[q].choices[1] = "...";
        t.questions[q].choiceCount = 1;
    }
    t.count = int16_t(count);
    return t;
}

class StructuredHeadings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_set.isValid());
        QFile headings(m_set.filePath(QString::fromLatin1(HeadingsFileName)));
        ASSERT_TRUE(headings.open(QIODevice::WriteOnly));
        headings.write("questions 1 3\n");
        headings.close();
        state = {};
        state.templatePath = QFile::encodeName(m_set.path() + u'/').toStdString();
        state.priLang = Language::English;
        state.priTemplate = questions(4);
        // A heading question, one that goes on under it, another heading question; the
        // last question is the key words'.
        state.priSentence[1] = "Objective: To test.";
        state.priSentence[2] = "We also looked.";
        state.priSentence[3] = "Methods: We did it.";
        state.priKeywords = "a; b; c";
        state.qNo = 4;
    }

    void TearDown() override { settingsStore().remove(QStringLiteral("check/headingLayout")); }

    QStringList lines() const
    {
        QStringList text;
        for (QTextBlock b = m_editor.document()->begin(); b.isValid(); b = b.next())
            text += b.text();
        return text;
    }

    /// The bold text of each line, joined by "|".
    QStringList boldOfLines() const
    {
        QStringList bold;
        for (QTextBlock b = m_editor.document()->begin(); b.isValid(); b = b.next()) {
            QStringList runs;
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontWeight() >= QFont::DemiBold)
                    runs += it.fragment().text();
            bold += runs.join(u'|');
        }
        return bold;
    }

    QTemporaryDir m_set;
    RichLineEditor m_editor;
};

TEST_F(StructuredHeadings, EachHeadingStartsABoldParagraph)
{
    renderArticle(m_editor);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("    Objective: To test. We also looked."),
                                    QStringLiteral("    Methods: We did it."), QString(),
                                    QStringLiteral("    Key words: a; b; c")}));
    EXPECT_EQ(boldOfLines(), (QStringList{QStringLiteral("Objective:"), QStringLiteral("Methods:"), {}, {}}));

    const QList<AbstractSection> sections = abstractSections(*m_editor.document());
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(
        QString::fromUtf8(latexBytes(*m_editor.document())),
        QStringLiteral("% English\n\\begin{abstract}\n\\textbf{Objective:} To test. We also looked.\n\n"
                       "\\textbf{Methods:} We did it.\n\\end{abstract}\n\\noindent\\textbf{Key words:} a; b; c\n"));
    EXPECT_EQ(QString::fromUtf8(markdownBytes(*m_editor.document())),
              QStringLiteral("## English\n\n**Objective:** To test. We also looked.\n\n**Methods:** We did it.\n\n"
                             "**Key words:** a; b; c\n"));
}

TEST_F(StructuredHeadings, RunInWhereTheProfileAsks)
{
    settingsStore().setValue(QStringLiteral("check/headingLayout"), QStringLiteral("run-in"));
    renderArticle(m_editor);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("    Objective: To test. We also looked. Methods: We did it."),
                                    QString(), QStringLiteral("    Key words: a; b; c")}));
    EXPECT_EQ(boldOfLines(), (QStringList{QStringLiteral("Objective:|Methods:"), {}, {}}));
    EXPECT_TRUE(QString::fromUtf8(markdownBytes(*m_editor.document()))
                    .contains(QStringLiteral("**Objective:** To test. We also looked. **Methods:** We did it.")));
}

TEST_F(StructuredHeadings, ASetWithoutTheFileKeepsOneParagraph)
{
    QFile::remove(m_set.filePath(QString::fromLatin1(HeadingsFileName)));
    renderArticle(m_editor);
    EXPECT_EQ(lines().first(), QStringLiteral("    Objective: To test. We also looked. Methods: We did it."));
    EXPECT_EQ(boldOfLines().first(), QString());
}

TEST_F(StructuredHeadings, LibreOfficeReadsBoldHeadingsAtEachParagraphsStart)
{
    if (!hasLibreOffice())
        GTEST_SKIP() << "LibreOffice is not installed (Debian: libreoffice-writer-nogui)";
    renderArticle(m_editor);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<const char *, QByteArray> documents[]
        = {{"abstract.rtf", writeRtf(*m_editor.document())}, {"abstract.odt", odtBytes(*m_editor.document())}};
    for (const auto &[name, bytes] : documents) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString html = readAsHtmlWithLibreOffice(file.fileName(), dir);
        ASSERT_FALSE(html.isEmpty()) << name;
        // Each paragraph, its tags but <b> taken away and its indent trimmed, opens with its
        // heading in bold.
        QStringList paragraphs;
        static const QRegularExpression paragraph(QStringLiteral("<p[^>]*>(.*?)</p>"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression otherTags(QStringLiteral("<(?!/?b>)[^>]*>"));
        for (const QRegularExpressionMatch &m : paragraph.globalMatch(html))
            paragraphs
                += m.captured(1).remove(otherTags).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).simplified();
        ASSERT_GE(paragraphs.size(), 3) << name << "\n" << html.toStdString();
        EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("<b>Objective:</b> To test. We also looked.")))
            << name << ": " << paragraphs[0].toStdString();
        EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("<b>Methods:</b> We did it.")))
            << name << ": " << paragraphs[1].toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<b>To test"))) << name;
    }
}

} // namespace
