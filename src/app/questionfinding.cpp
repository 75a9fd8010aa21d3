// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/questionfinding.h"

#include "data/languagetable.h"
#include "data/state.h"
#include "platform/core/codepage.h"
#include "platform/rtf/abstractwalk.h"
#include "platform/widgets/richlineeditor.h"
#include "wizard/generator.h"

#include <QTextCursor>

void showQuestionOf(TGenerator *wizard, RichLineEditor &editor, int question, int language)
{
    if (wizard && wizard->isVisible()) {
        wizard->goToQuestion(question);
        wizard->raise();
        wizard->activateWindow();
        return;
    }
    if (!isLanguage(language) || question < 1 || question > MaxQuestions)
        return;
    const bool primary = language == state.priLang;
    const std::string &bytes = primary ? state.priSentence[question] : state.secSentence[question];
    const QString sentence = CodePage::toUnicode(LanguageTable[size_t(language)].charset, bytes).trimmed();
    if (sentence.isEmpty())
        return;
    // The sentence in its language's paragraph; the same words in the other one are not it.
    for (const AbstractLine &line : walkAbstract(*editor.document())) {
        const qsizetype at = line.language == language && !line.keywords ? line.text.indexOf(sentence) : -1;
        if (at < 0)
            continue;
        QTextCursor cursor(editor.document());
        cursor.setPosition(line.position + int(at));
        cursor.setPosition(line.position + int(at + sentence.size()), QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        editor.ensureCursorVisible();
        editor.setFocus();
        return;
    }
}
