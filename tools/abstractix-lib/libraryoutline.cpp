// SPDX-License-Identifier: GPL-3.0-or-later
#include "libraryoutline.h"

#include "data/languagetable.h"
#include "data/libraryreader.h"

#include <QStringList>

#include <algorithm>

namespace {

using Use = LibraryLine::Use;

// A word that an author probably meant as a keyword: other case, or a colon added or left out.
bool looksLikeKeyword(const std::string &word)
{
    QString folded = QString::fromLatin1(word).toLower();
    if (folded.endsWith(QLatin1Char(':')))
        folded.chop(1);
    return folded == QLatin1String("question") || folded == QLatin1String("sample")
           || folded == QLatin1String("choice");
}

class OutlineBuilder
{
public:
    OutlineBuilder(const LibraryText &text, Findings &findings)
        : m_findings(findings)
        , m_outline{text.file, LanguageTable[text.row].charset, {}}
    {
    }

    void readHeader(const std::string &line)
    {
        m_reader.readHeader(line);
        const std::string &name = m_reader.result().name;
        if (isLibraryKeyword(name))
            error(1, QStringLiteral("line 1 is the header: '%1' becomes the library's name and the line is "
                                    "not read as a keyword line")
                         .arg(QString::fromLatin1(name)));
    }

    void readLine(int number, const std::string &text)
    {
        const LibraryLine line = m_reader.readLine(text);
        switch (line.use) {
        case Use::Question:
            m_outline.questions.push_back({number, {}, {}});
            break;
        case Use::Sample:
            m_outline.questions.back().sampleLines.push_back(number);
            break;
        case Use::Choice: {
            const std::string &pattern = m_reader.result().questions[line.question].choices[line.position];
            m_outline.questions.back().patterns.push_back({number, pattern, readPattern(m_outline.charset, pattern)});
            break;
        }
        case Use::NoKeyword:
            if (looksLikeKeyword(line.keyword))
                error(number, QStringLiteral("'%1' is no keyword (Question, Sample: and Choice are, case counts): "
                                             "the line is ignored")
                                  .arg(QString::fromLatin1(line.keyword)));
            break;
        case Use::NoQuestionYet:
            error(number,
                  QStringLiteral("%1 before the first Question is ignored").arg(QString::fromLatin1(line.keyword)));
            break;
        case Use::TooManyQuestions:
            error(number, QStringLiteral("a 17th question is ignored, with its samples and patterns: a library holds "
                                         "at most 16 questions"));
            break;
        case Use::AfterLastQuestion:
            break; // reported with the 17th question
        case Use::TooManySamples:
            error(number, QStringLiteral("a 5th sample of question %1 is ignored: a question holds at most 4 samples")
                              .arg(line.question));
            break;
        case Use::TooManyChoices:
            error(number, QStringLiteral("an 11th pattern of question %1 is ignored: a question holds at most "
                                         "10 patterns")
                              .arg(line.question));
            break;
        }
    }

    LibraryOutline take() { return std::move(m_outline); }

private:
    void error(int line, const QString &message) { m_findings.push_back({m_outline.file, line, message}); }

    Findings &m_findings;
    LibraryReader m_reader;
    LibraryOutline m_outline;
};

} // namespace

int PatternOutline::count(PatternElement::Kind kind) const
{
    return int(
        std::count_if(elements.begin(), elements.end(), [kind](const PatternElement &e) { return e.kind == kind; }));
}

std::vector<PatternElement::Kind> PatternOutline::shape() const
{
    std::vector<PatternElement::Kind> kinds;
    for (const PatternElement &e : elements)
        if (e.kind != PatternElement::Kind::Label)
            kinds.push_back(e.kind);
    return kinds;
}

QString describeShape(const std::vector<PatternElement::Kind> &shape)
{
    if (shape.empty())
        return QStringLiteral("no blanks or lists");
    QStringList words;
    for (PatternElement::Kind kind : shape)
        words += kind == PatternElement::Kind::Blank ? QStringLiteral("blank") : QStringLiteral("list");
    return words.join(QStringLiteral(", "));
}

LibraryOutline outlineLibrary(const LibraryText &text, Findings &findings)
{
    OutlineBuilder builder(text, findings);
    if (text.lines.empty())
        findings.push_back({text.file, 1, QStringLiteral("the library is empty")});
    else
        builder.readHeader(text.lines.front());
    for (size_t i = 1; i < text.lines.size(); ++i)
        builder.readLine(int(i) + 1, text.lines[i]);
    LibraryOutline outline = builder.take();
    if (!text.lines.empty() && outline.questions.empty())
        findings.push_back({text.file, 1, QStringLiteral("the library has no questions")});
    return outline;
}
