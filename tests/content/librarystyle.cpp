// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/librarystyle.h"

#include "content/patternshapes.h"

#include "check/stylerules.h"
#include "data/languagetable.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

/// One line of a library source, split as the program reads it.
struct SourceLine
{
    int number = 0;
    enum Kind { Other, Question, Sample, Choice } kind = Other;
    QString text; ///< after the keyword (and the number of a question or pattern)
};

SourceLine splitLine(int number, const QString &line)
{
    static const QRegularExpression keyword(QStringLiteral("^ *(Question|Sample:|Choice)( +|$)"));
    const QRegularExpressionMatch match = keyword.match(line);
    if (number == 1 || !match.hasMatch())
        return {number, SourceLine::Other, {}};
    QString rest = line.mid(match.capturedEnd());
    const QString word = match.captured(1);
    if (word != u"Sample:")
        rest = rest.section(u' ', 1); // the number, which the program skips unread
    const SourceLine::Kind kind = word == u"Question"  ? SourceLine::Question
                                  : word == u"Sample:" ? SourceLine::Sample
                                                       : SourceLine::Choice;
    return {number, kind, rest};
}

/// The lines of a source, with each line's question and its place in the question.
class LibraryWalk
{
public:
    LibraryWalk(const QString &library, std::string_view utf8)
        : m_library(library)
    {
        const QStringList lines = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            m_lines += splitLine(int(i) + 1, line);
        }
    }

    /// Calls `visit(line, finding)` for each question, sample and pattern line, with a
    /// finding that already names the library, the line and the place.
    template <typename Visit> void walk(Visit visit) const
    {
        int question = 0;
        int samples = 0;
        int patterns = 0;
        for (const SourceLine &line : m_lines) {
            ContentFinding where{m_library, line.number, question, {}, {}, {}};
            switch (line.kind) {
            case SourceLine::Other:
                continue;
            case SourceLine::Question:
                where.question = ++question;
                where.place = QStringLiteral("Q");
                samples = patterns = 0;
                break;
            case SourceLine::Sample:
                where.place = QStringLiteral("S%1").arg(++samples);
                break;
            case SourceLine::Choice:
                where.place = QStringLiteral("P%1").arg(++patterns);
                break;
            }
            visit(line, where);
        }
    }

    int questionCount() const
    {
        return int(std::count_if(m_lines.begin(), m_lines.end(),
                                 [](const SourceLine &line) { return line.kind == SourceLine::Question; }));
    }

private:
    QString m_library;
    QList<SourceLine> m_lines;
};

ContentFinding found(ContentFinding where, const QString &rule, const QString &message)
{
    where.rule = rule;
    where.message = message;
    return where;
}

// The key words of the last question's samples are separated by the sheet's separator and
// by no other.
void checkKeywordSamples(const StyleSheet &sheet, const LibraryWalk &library, QList<ContentFinding> &findings)
{
    if (sheet.keywordSeparator.isEmpty())
        return;
    const int last = library.questionCount();
    static const QStringList separators{QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\uFF1B"),
                                        QStringLiteral("\uFF0C"), QStringLiteral("\u3001")};
    library.walk([&](const SourceLine &line, const ContentFinding &where) {
        if (where.question != last || line.kind != SourceLine::Sample)
            return;
        for (const QString &separator : separators) {
            if (separator != sheet.keywordSeparator && line.text.contains(separator))
                findings += found(where, QStringLiteral("keywords"),
                                  QStringLiteral("key words are separated by \"%1\", not \"%2\"")
                                      .arg(sheet.keywordSeparator, separator));
        }
    });
}

// A question whose every pattern opens with a form that the sheet wants an alternative to.
void checkAlternatives(const StyleSheet &sheet, const LibraryWalk &library, QList<ContentFinding> &findings)
{
    for (const RegisterRule &rule : sheet.registers) {
        if (rule.scope != RegisterScope::Alternative)
            continue;
        QList<ContentFinding> questions;
        QList<bool> offersAlternative;
        library.walk([&](const SourceLine &line, const ContentFinding &where) {
            if (line.kind == SourceLine::Question) {
                questions += where;
                offersAlternative += false;
            } else if (line.kind == SourceLine::Choice && !questions.isEmpty()
                       && !line.text.trimmed().startsWith(rule.form)) {
                offersAlternative.back() = true;
            }
        });
        for (qsizetype q = 0; q < questions.size(); ++q) {
            if (!offersAlternative[q])
                findings
                    += found(questions[q], QStringLiteral("register"),
                             QStringLiteral("every pattern opens with \"%1\": offer %2").arg(rule.form, rule.advice));
        }
    }
}

} // namespace

QString ContentFinding::key() const
{
    return QStringLiteral("%1 %2 %3 %4").arg(library).arg(question).arg(place, rule);
}

QString ContentFinding::describe() const
{
    return QStringLiteral("%1:%2: Q%3 %4: %5: %6").arg(library).arg(line).arg(question).arg(place, rule, message);
}

QList<ContentFinding> checkLibraryStyle(const QString &library, int language, std::string_view utf8)
{
    const StyleSheet &sheet = styleSheetOf(language);
    const LibraryWalk walk(library, utf8);
    QList<ContentFinding> findings;
    walk.walk([&](const SourceLine &line, const ContentFinding &where) {
        const StyleScope scope
            = line.kind == SourceLine::Question ? StyleScope::LibraryPrompt : StyleScope::LibraryText;
        for (const StyleHit &hit : findStyleHits(sheet, line.text, scope))
            findings
                += found(where, hit.rule,
                         QStringLiteral("%1 (at \"%2\")").arg(hit.message, line.text.mid(hit.position, hit.length)));
    });
    checkKeywordSamples(sheet, walk, findings);
    checkAlternatives(sheet, walk, findings);
    return findings;
}

QList<ContentFinding> checkPatternShapes(const QString &library, int language, std::string_view utf8)
{
    const LibraryWalk walk(library, utf8);
    QList<ContentFinding> findings;
    walk.walk([&](const SourceLine &line, const ContentFinding &where) {
        if (line.kind != SourceLine::Choice)
            return;
        for (const PatternShape &shape : findPatternShapes(language, line.text))
            findings += found(where, shape.kind, shape.message);
    });
    return findings;
}
