// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/answercheck.h"

#include "data/languagetable.h"
#include "data/pattern.h"
#include "platform/core/codepage.h"
#include "platform/core/languagenames.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Side
{
    int language;
    const aTemplate &library;
    const Slots<std::string, MaxQuestions> &sentences;
};

// The number of blanks in the chosen pattern of question `q`, 0 when there is none.
int blankCount(const Side &side, const aRecord &record, int q)
{
    if (q > side.library.count || !Slots<std::string, MaxChoices>::contains(record.choice + 1))
        return 0;
    const std::vector<PatternElement> elements
        = readPattern(LanguageTable[side.language].charset, side.library.questions[q].choices[record.choice + 1]);
    return int(std::count_if(elements.begin(), elements.end(),
                             [](const PatternElement &e) { return e.kind == PatternElement::Kind::Blank; }));
}

QString questionText(const Side &side, int q)
{
    return CodePage::toUnicode(LanguageTable[side.language].charset, side.library.questions[q].text).trimmed();
}

CheckFinding questionFinding(const Side &side, FindingKind kind, int q, const QString &message)
{
    CheckFinding finding;
    finding.language = side.language;
    finding.kind = kind;
    finding.question = q;
    finding.message = QStringLiteral("question %1 \"%2\": %3").arg(q).arg(questionText(side, q), message);
    return finding;
}

// "英文第3空未填(English blank 3 is empty)".
QString oneSideEmpty(int language, int blank)
{
    // The names of the languages' texts, by row of the language table.
    static const std::array<const char *, LanguageCount> chineseNames{"中文", "英文", "法文",    "德文",
                                                                      "日文", "俄文", "西班牙文"};
    return QString::fromUtf8("%1第%2空未填(%3 blank %2 is empty)")
        .arg(QString::fromUtf8(chineseNames[size_t(language)]))
        .arg(blank)
        .arg(englishNameOf(language));
}

} // namespace

QList<CheckFinding> answerFindings(const WorkingState &s)
{
    QList<CheckFinding> findings;
    if (s.priLang < 0 || s.priLang >= LanguageCount || (s.bilingual && (s.secLang < 0 || s.secLang >= LanguageCount)))
        return findings;
    QList<Side> sides{{s.priLang, s.priTemplate, s.priSentence}};
    if (s.bilingual)
        sides += Side{s.secLang, s.secTemplate, s.secSentence};
    const int last = std::min<int>({s.qNo, s.priTemplate.count - 1, MaxQuestions});
    for (int q = 1; q <= last; ++q) {
        const aRecord &record = s.records[q];
        if (s.priSentence[q].empty() && (!s.bilingual || s.secSentence[q].empty())) {
            findings += questionFinding(sides[0], FindingKind::Skipped, q, QStringLiteral("skipped"));
            continue;
        }
        // Whether each blank of each side's pattern is filled; blanks run on from the
        // primary pattern into the secondary one.
        std::vector<std::vector<bool>> filled(size_t(sides.size()));
        int slot = 0;
        for (qsizetype i = 0; i < sides.size(); ++i)
            for (int k = blankCount(sides[i], record, q); k > 0 && slot < MaxBlanks; --k)
                filled[size_t(i)].push_back(!QString::fromLatin1(record.blanks[++slot]).trimmed().isEmpty());
        for (qsizetype i = 0; i < sides.size(); ++i) {
            const Side &side = sides[i];
            const std::vector<bool> &other = filled[size_t(sides.size() - 1 - i)];
            for (size_t k = 0; k < filled[size_t(i)].size(); ++k) {
                if (filled[size_t(i)][k] || side.sentences[q].empty())
                    continue;
                // The same blank of the parallel pattern holds the text that this one lacks.
                const bool otherFilled = sides.size() == 2 && k < other.size() && other[k];
                findings += questionFinding(side, FindingKind::Blank, q,
                                            otherFilled ? oneSideEmpty(side.language, int(k) + 1)
                                                        : QStringLiteral("blank %1 left empty").arg(k + 1));
            }
        }
    }
    return findings;
}
