// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/librarywords.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "spelling/spellwords.h"

#include <QSet>

namespace {

void addWords(QSet<QString> &words, int charset, const std::string &bytes)
{
    const QString text = CodePage::toUnicode(charset, bytes);
    for (const WordRange &range : wordsToCheck(text))
        words.insert(text.mid(range.start, range.length));
}

} // namespace

QStringList libraryWords(const aTemplate &library, int language)
{
    const int charset = LanguageTable[language].charset;
    QSet<QString> words;
    for (int n = 1; n <= library.count && n <= MaxQuestions; ++n) {
        const aQuestion &question = library.questions[n];
        addWords(words, charset, question.text);
        for (int i = 1; i <= question.sampleCount && i <= MaxSamples; ++i)
            addWords(words, charset, question.samples[i]);
        for (int i = 1; i <= question.choiceCount && i <= MaxChoices; ++i)
            addWords(words, charset, question.choices[i]);
    }
    return QStringList(words.begin(), words.end());
}
