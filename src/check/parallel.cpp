// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/parallel.h"

#include "check/abstractcheck.h"
#include "check/textnumbers.h"
#include "data/languagetable.h"
#include "platform/core/codepage.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int MostHeadingWords = 4;
constexpr int MostHeadingCharacters = 8;

bool isSentenceEnd(QChar ch)
{
    switch (ch.unicode()) {
    case u'.':
    case u'!':
    case u'?':
    case u'\u3002':
    case u'\uFF01':
    case u'\uFF1F':
        return true;
    default:
        return false;
    }
}

bool isCjkLetter(QChar ch)
{
    return ch.isLetter() && ch.unicode() >= 0x2E80;
}

bool isColon(QChar ch)
{
    return ch == u':' || ch == u'\uFF1A';
}

// Where a heading that starts at `i` ends (after its colon), or -1 when none starts there.
qsizetype headingEnd(QStringView text, qsizetype i)
{
    qsizetype j = i;
    if (isCjkLetter(text[i])) {
        while (j < text.size() && isCjkLetter(text[j]) && j - i < MostHeadingCharacters)
            ++j;
        return j < text.size() && isColon(text[j]) ? j + 1 : -1;
    }
    if (!text[i].isUpper())
        return -1;
    for (int words = 1; words <= MostHeadingWords; ++words) {
        while (j < text.size()
               && (text[j].isLetter() || (text[j] == u'-' && j + 1 < text.size() && text[j + 1].isLetter())))
            ++j;
        qsizetype k = j;
        while (k < text.size() && text[k].isSpace())
            ++k;
        if (k < text.size() && isColon(text[k]))
            return k + 1;
        if (k == j || k >= text.size() || !text[k].isLetter())
            return -1;
        j = k;
    }
    return -1;
}

/// A stretch of one line of the abstract.
struct Segment
{
    int position = 0; ///< in the editor
    QStringView text;
};

/// What is compared with its counterpart in the other language: a question's sentence and
/// insertion, or a paragraph, or all the paragraphs of a language.
struct Unit
{
    QList<Segment> segments;

    int start() const { return segments.isEmpty() ? 0 : segments.front().position; }
    int end() const { return segments.isEmpty() ? 0 : segments.back().position + int(segments.back().text.size()); }
};

struct Side
{
    int language = -1;
    QList<const AbstractLine *> paragraphs;
    const AbstractLine *keywords = nullptr;
    QList<Unit> units;
};

struct Place
{
    int position = 0;
    int length = 0;
    QString text;
};

Place placeOf(const Unit &unit)
{
    return {unit.start(), unit.end() - unit.start(), {}};
}

CheckFinding parallelFinding(int language, const Place &first, const Place &other, const QString &message)
{
    CheckFinding finding;
    finding.language = language;
    finding.kind = FindingKind::Parallel;
    finding.message = message;
    finding.position = first.position;
    finding.length = first.length;
    finding.otherPosition = other.position;
    finding.otherLength = other.length;
    return finding;
}

struct Numbers
{
    QList<TextNumber> numbers; ///< digits first, then number words
    QList<Place> places;
    QList<bool> matched;
    qsizetype digits = 0; ///< how many of them are digits
};

Numbers numbersOfUnit(const Unit &unit, int language)
{
    Numbers n;
    QList<TextNumber> words;
    QList<Place> wordPlaces;
    for (const Segment &segment : unit.segments)
        for (const TextNumber &number : numbersIn(segment.text, language)) {
            if (!isCompared(number.kind))
                continue;
            const bool word = number.kind == NumberKind::Word;
            (word ? words : n.numbers) += number;
            (word ? wordPlaces : n.places) += Place{segment.position + int(number.position), int(number.length),
                                                    segment.text.mid(number.position, number.length).toString()};
        }
    n.digits = n.numbers.size();
    n.numbers += words;
    n.places += wordPlaces;
    n.matched.fill(false, n.numbers.size());
    return n;
}

// Marks the numbers of `a` that `b` has too: digits against digits first, then the digits
// left against number words.
void match(Numbers &a, Numbers &b)
{
    const auto pair = [&](qsizetype fromA, qsizetype toA, qsizetype fromB, qsizetype toB) {
        for (qsizetype i = fromA; i < toA; ++i)
            for (qsizetype k = fromB; k < toB && !a.matched[i]; ++k)
                if (!b.matched[k] && sameNumber(a.numbers[i], b.numbers[k]))
                    a.matched[i] = b.matched[k] = true;
    };
    pair(0, a.digits, 0, b.digits);
    pair(0, a.digits, b.digits, b.numbers.size());
    pair(a.digits, a.numbers.size(), 0, b.digits);
}

QList<Place> unmatchedDigits(const Numbers &n)
{
    QList<Place> places;
    for (qsizetype i = 0; i < n.digits; ++i)
        if (!n.matched[i])
            places += n.places[i];
    return places;
}

QString inQuestion(int question)
{
    return question > 0 ? QStringLiteral(" (question %1)").arg(question) : QString();
}

void compareNumbers(const Side &a, const Unit &unitA, const Side &b, const Unit &unitB, int question,
                    QList<CheckFinding> &findings)
{
    Numbers numbersA = numbersOfUnit(unitA, a.language);
    Numbers numbersB = numbersOfUnit(unitB, b.language);
    match(numbersA, numbersB);
    const QList<Place> onlyA = unmatchedDigits(numbersA);
    const QList<Place> onlyB = unmatchedDigits(numbersB);
    const QString nameA = languageName(a.language);
    const QString nameB = languageName(b.language);
    const qsizetype paired = std::min(onlyA.size(), onlyB.size());
    for (qsizetype i = 0; i < paired; ++i)
        findings += parallelFinding(a.language, onlyA[i], onlyB[i],
                                    QStringLiteral("%1 in %2 but %3 in %4%5")
                                        .arg(onlyA[i].text, nameA, onlyB[i].text, nameB, inQuestion(question)));
    for (qsizetype i = paired; i < onlyA.size(); ++i)
        findings += parallelFinding(
            a.language, onlyA[i], placeOf(unitB),
            QStringLiteral("%1 in %2 is missing in %3%4").arg(onlyA[i].text, nameA, nameB, inQuestion(question)));
    for (qsizetype i = paired; i < onlyB.size(); ++i)
        findings += parallelFinding(
            b.language, onlyB[i], placeOf(unitA),
            QStringLiteral("%1 in %2 is missing in %3%4").arg(onlyB[i].text, nameB, nameA, inQuestion(question)));
}

struct Headings
{
    QList<Place> places;
    QList<int> sentences; ///< the sentence of the unit that each heading opens
    int sentenceCount = 0;
};

Headings headingsOf(const Unit &unit)
{
    Headings headings;
    for (const Segment &segment : unit.segments) {
        qsizetype from = 0;
        for (const TextHeading &heading : headingsIn(segment.text)) {
            headings.sentenceCount += int(
                std::count_if(segment.text.begin() + from, segment.text.begin() + heading.position, isSentenceEnd));
            from = heading.position;
            headings.places += {segment.position + int(heading.position), int(heading.length),
                                segment.text.mid(heading.position, heading.length).toString()};
            headings.sentences += headings.sentenceCount;
        }
        headings.sentenceCount += int(std::count_if(segment.text.begin() + from, segment.text.end(), isSentenceEnd));
    }
    return headings;
}

// The headings of `of` that `against` lacks: those opening a sentence whose counterpart has
// none where both have as many sentences, else those beyond the other's count.
QList<Place> headingsLacking(const Headings &of, const Headings &against)
{
    QList<Place> lacking;
    if (of.sentenceCount == against.sentenceCount) {
        for (qsizetype i = 0; i < of.places.size(); ++i)
            if (!against.sentences.contains(of.sentences[i]))
                lacking += of.places[i];
    } else if (of.places.size() > against.places.size()) {
        lacking = of.places.mid(against.places.size());
    }
    return lacking;
}

void compareHeadings(const Side &a, const Unit &unitA, const Side &b, const Unit &unitB, int question,
                     QList<CheckFinding> &findings)
{
    const Headings headingsA = headingsOf(unitA);
    const Headings headingsB = headingsOf(unitB);
    const auto report = [&](const Side &more, const Side &fewer, const Unit &other, const Place &extra) {
        findings += parallelFinding(more.language, extra, placeOf(other),
                                    QStringLiteral("heading \u201C%1\u201D in %2 has no counterpart in %3%4")
                                        .arg(extra.text.trimmed(), languageName(more.language),
                                             languageName(fewer.language), inQuestion(question)));
    };
    for (const Place &extra : headingsLacking(headingsA, headingsB))
        report(a, b, unitB, extra);
    for (const Place &extra : headingsLacking(headingsB, headingsA))
        report(b, a, unitA, extra);
}

void compareKeywords(const Side &a, const Side &b, QList<CheckFinding> &findings)
{
    if (!a.keywords || !b.keywords)
        return;
    const qsizetype countA = keywordsOf(*a.keywords).size();
    const qsizetype countB = keywordsOf(*b.keywords).size();
    if (countA == countB)
        return;
    const auto wordsPlace = [](const AbstractLine &line) {
        return Place{line.position + line.keywordsStart, int(line.text.size()) - line.keywordsStart, {}};
    };
    findings += parallelFinding(a.language, wordsPlace(*a.keywords), wordsPlace(*b.keywords),
                                QStringLiteral("%1 key words in %2 but %3 in %4")
                                    .arg(countA)
                                    .arg(languageName(a.language))
                                    .arg(countB)
                                    .arg(languageName(b.language)));
}

// Where each question's insertion and sentence stand in `line`, as the rewrite joined them:
// the typed text of each unchanged, in the order of the questions. None when one of them
// is no longer there as written.
std::optional<QList<Unit>> questionUnits(const AbstractLine &line, int language, const aTemplate &library,
                                         const Slots<std::string, MaxQuestions> &inserts,
                                         const Slots<std::string, MaxQuestions> &sentences, int last)
{
    const int charset = LanguageTable[language].charset;
    QList<Unit> units(last + 1);
    qsizetype from = 0;
    for (int q = 1; q <= last && q < library.count; ++q)
        for (const std::string *piece : {&inserts[q], &sentences[q]}) {
            const QString text = CodePage::toUnicode(charset, *piece).trimmed();
            if (text.isEmpty())
                continue;
            const qsizetype at = line.text.indexOf(text, from);
            if (at < 0)
                return std::nullopt;
            units[q].segments += Segment{line.position + int(at), QStringView(line.text).mid(at, text.size())};
            from = at + text.size();
        }
    return units;
}

// Splits both sides into units question by question where the answers behind the rewrite
// still stand as written, else paragraph by paragraph; the question of each unit, 0 for a
// paragraph.
QList<int> splitIntoUnits(Side &a, Side &b, const WorkingState *answers)
{
    if (answers && answers->bilingual && answers->priLang == a.language && answers->secLang == b.language
        && a.paragraphs.size() == 1 && b.paragraphs.size() == 1) {
        const int last = std::min<int>(answers->qNo, MaxQuestions);
        const auto unitsA = questionUnits(*a.paragraphs[0], a.language, answers->priTemplate, answers->priInsert,
                                          answers->priSentence, last);
        const auto unitsB = questionUnits(*b.paragraphs[0], b.language, answers->secTemplate, answers->secInsert,
                                          answers->secSentence, last);
        if (unitsA && unitsB) {
            QList<int> questions;
            for (int q = 1; q <= last; ++q)
                // A question answered in one language only is the answers' check's to report.
                if (!(*unitsA)[q].segments.isEmpty() && !(*unitsB)[q].segments.isEmpty()) {
                    a.units += (*unitsA)[q];
                    b.units += (*unitsB)[q];
                    questions += q;
                }
            return questions;
        }
    }
    const auto wholeLine = [](const AbstractLine *line) {
        return Unit{{Segment{line->position, QStringView(line->text)}}};
    };
    if (a.paragraphs.size() == b.paragraphs.size()) {
        for (qsizetype i = 0; i < a.paragraphs.size(); ++i) {
            a.units += wholeLine(a.paragraphs[i]);
            b.units += wholeLine(b.paragraphs[i]);
        }
    } else {
        for (Side *side : {&a, &b}) {
            Unit all;
            for (const AbstractLine *line : side->paragraphs)
                all.segments += wholeLine(line).segments;
            side->units += all;
        }
    }
    return QList<int>(a.units.size(), 0);
}

} // namespace

QList<TextHeading> headingsIn(QStringView text)
{
    QList<TextHeading> headings;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            continue;
        qsizetype before = i;
        while (before > 0 && text[before - 1].isSpace())
            --before;
        if (before > 0 && !isSentenceEnd(text[before - 1]))
            continue;
        const qsizetype end = headingEnd(text, i);
        if (end > i) {
            headings += {i, end - i};
            i = end - 1;
        }
    }
    return headings;
}

QList<CheckFinding> checkParallel(const QList<AbstractLine> &lines, const WorkingState *answers)
{
    QList<Side> sides;
    for (const AbstractLine &line : lines) {
        if (!isLanguage(line.language) || line.text.trimmed().isEmpty())
            continue;
        auto side
            = std::find_if(sides.begin(), sides.end(), [&](const Side &s) { return s.language == line.language; });
        if (side == sides.end()) {
            if (sides.size() == 2)
                continue;
            sides += Side{line.language, {}, nullptr, {}};
            side = sides.end() - 1;
        }
        if (line.keywords)
            side->keywords = &line;
        else
            side->paragraphs += &line;
    }
    QList<CheckFinding> findings;
    if (sides.size() < 2)
        return findings;
    Side &a = sides[0];
    Side &b = sides[1];
    const QList<int> questions = splitIntoUnits(a, b, answers);
    for (qsizetype i = 0; i < questions.size(); ++i) {
        compareHeadings(a, a.units[i], b, b.units[i], questions[i], findings);
        compareNumbers(a, a.units[i], b, b.units[i], questions[i], findings);
    }
    compareKeywords(a, b, findings);
    return findings;
}
