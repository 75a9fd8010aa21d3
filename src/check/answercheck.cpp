// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/answercheck.h"

#include "data/languagetable.h"
#include "data/pattern.h"
#include "platform/core/codepage.h"

#include <algorithm>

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
        int slot = 0; // blanks run on from the primary pattern into the secondary one
        for (const Side &side : sides) {
            const int blanks = blankCount(side, record, q);
            for (int k = 1; k <= blanks && slot < MaxBlanks; ++k) {
                ++slot;
                const bool empty = QString::fromLatin1(record.blanks[slot]).trimmed().isEmpty();
                if (empty && !side.sentences[q].empty())
                    findings
                        += questionFinding(side, FindingKind::Blank, q, QStringLiteral("blank %1 left empty").arg(k));
            }
        }
    }
    return findings;
}
