// SPDX-License-Identifier: GPL-3.0-or-later
#include "libraryoutline.h"

#include "patterncheck.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "data/tokenizers.h"

#include <QStringList>

#include <algorithm>

namespace {

const std::string Question = "Question";
const std::string Sample = "Sample:";
const std::string Choice = "Choice";

bool isKeyword(const std::string &word)
{
    return word == Question || word == Sample || word == Choice;
}

// A word that an author probably meant as a keyword: other case, or a colon added or left out.
bool looksLikeKeyword(const std::string &word)
{
    QString folded = QString::fromLatin1(word).toLower();
    if (folded.endsWith(QLatin1Char(':')))
        folded.chop(1);
    return folded == QLatin1String("question") || folded == QLatin1String("sample")
        || folded == QLatin1String("choice");
}

class OutlineReader
{
public:
    OutlineReader(const LibraryText &text, Findings &findings)
        : m_findings(findings)
        , m_outline{text.file, LanguageTable[text.row].charset, {}}
    {
    }

    void readHeader(std::string line)
    {
        const std::string name = nextWord(line);
        if (isKeyword(name))
            warn(1, QStringLiteral("line 1 is the header: '%1' becomes the library's name and the line is "
                                   "not read as a keyword line")
                        .arg(QString::fromLatin1(name)));
    }

    void readLine(int number, std::string line)
    {
        const std::string keyword = nextWord(line);
        if (keyword == Question)
            readQuestion(number);
        else if (keyword == Sample)
            readSample(number);
        else if (keyword == Choice)
            readChoice(number, std::move(line));
        else if (looksLikeKeyword(keyword))
            warn(number, QStringLiteral("'%1' is no keyword (Question, Sample: and Choice are, case counts): "
                                        "the line is ignored")
                             .arg(QString::fromLatin1(keyword)));
    }

    LibraryOutline take() { return std::move(m_outline); }

private:
    void readQuestion(int number)
    {
        if (int(m_outline.questions.size()) == MaxQuestions) {
            if (!m_beyondLimit)
                error(number, QStringLiteral("a 17th question is ignored, with its samples and patterns: a "
                                             "library holds at most 16 questions"));
            m_beyondLimit = true;
            return;
        }
        m_outline.questions.push_back({number, {}, {}});
    }

    QuestionOutline *current(int number, const char *what)
    {
        if (m_outline.questions.empty()) {
            error(number, QStringLiteral("%1 before the first Question is ignored").arg(QLatin1String(what)));
            return nullptr;
        }
        return m_beyondLimit ? nullptr : &m_outline.questions.back();
    }

    void readSample(int number)
    {
        QuestionOutline *q = current(number, "Sample:");
        if (!q)
            return;
        if (int(q->sampleLines.size()) == MaxSamples)
            error(number, QStringLiteral("a 5th sample of question %1 is ignored: a question holds at most 4 samples")
                              .arg(m_outline.questions.size()));
        else
            q->sampleLines.push_back(number);
    }

    void readChoice(int number, std::string line)
    {
        QuestionOutline *q = current(number, "Choice");
        if (!q)
            return;
        if (int(q->patterns.size()) == MaxChoices) {
            error(number, QStringLiteral("an 11th pattern of question %1 is ignored: a question holds at most "
                                         "10 patterns")
                              .arg(m_outline.questions.size()));
            return;
        }
        nextWord(line); // the pattern's number
        q->patterns.push_back({number, readPattern(m_outline.charset, line)});
    }

    void error(int line, const QString &message) { m_findings.push_back({m_outline.file, line, message}); }
    void warn(int line, const QString &message) { m_findings.push_back({m_outline.file, line, message, true}); }

    Findings &m_findings;
    LibraryOutline m_outline;
    bool m_beyondLimit = false;
};

} // namespace

int PatternOutline::count(PatternElement::Kind kind) const
{
    return int(std::count_if(elements.begin(), elements.end(), [kind](const PatternElement &e) {
        return e.kind == kind;
    }));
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
    OutlineReader reader(text, findings);
    if (text.lines.empty())
        findings.push_back({text.file, 1, QStringLiteral("the library is empty")});
    else
        reader.readHeader(text.lines.front());
    for (size_t i = 1; i < text.lines.size(); ++i)
        reader.readLine(int(i) + 1, text.lines[i]);
    LibraryOutline outline = reader.take();
    if (!text.lines.empty() && outline.questions.empty())
        findings.push_back({text.file, 1, QStringLiteral("the library has no questions")});
    for (const QuestionOutline &q : outline.questions) {
        const bool keyWords = &q == &outline.questions.back();
        for (const PatternOutline &pattern : q.patterns)
            checkPattern(outline.file, outline.charset, pattern, keyWords, findings);
    }
    return outline;
}
