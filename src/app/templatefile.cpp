// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/templatefile.h"

#include "data/customtemplate.h"
#include "data/keptcharacters.h"
#include "data/languagetable.h"
#include "data/pattern.h"
#include "platform/core/codepage.h"

#include <algorithm>

namespace {

/// The blanks of question `q`'s chosen pattern in the primary language.
int primaryBlankCount(const WorkingState &s, int q)
{
    const int choice = s.records[q].choice;
    const aQuestion &question = s.priTemplate.questions[q];
    if (choice < 0 || choice >= std::min<int>(question.choiceCount, MaxChoices))
        return MaxBlanks;
    const std::vector<PatternElement> elements
        = readPattern(LanguageTable[size_t(s.priLang)].charset, question.choices[choice + 1]);
    return int(std::count_if(elements.begin(), elements.end(),
                             [](const PatternElement &e) { return e.kind == PatternElement::Kind::Blank; }));
}

} // namespace

int textLineCharset(const WorkingState &s, int n)
{
    const int primary = LanguageTable[size_t(s.priLang)].charset;
    const int secondary = LanguageTable[size_t(s.secLang)].charset;
    const int question = (n - 1) / TemplateBlockLines + 1;
    const int inBlock = (n - 1) % TemplateBlockLines + 1;
    if (inBlock == TemplateBlockLines)
        return secondary;
    if (inBlock == TemplateBlockLines - 1 || !s.bilingual)
        return primary;
    return inBlock - 1 <= primaryBlankCount(s, question) ? primary : secondary;
}

TemplateTrailer trailerOf(const WorkingState &s, const std::string &setFolder)
{
    TemplateTrailer trailer;
    for (int n = 1; n <= MaxQuestions; ++n)
        if (s.skipped[n])
            trailer.skipped.push_back(n);
    trailer.set = setFolder;
    trailer.primary = LanguageTable[size_t(s.priLang)].fileStem;
    if (s.bilingual)
        trailer.secondary = LanguageTable[size_t(s.secLang)].fileStem;
    for (int n = 1; n <= TemplateLineCount; ++n) {
        const std::string *text = templateText(s, n);
        if (text && KeptCharacters::asQuestionMarks(*text) != *text)
            trailer.lines[n] = CodePage::toUnicode(textLineCharset(s, n), *text).toStdString();
    }
    return trailer;
}

std::string templateFileBytes(const WorkingState &s, const std::string &setFolder)
{
    return writeCustomTemplate(s) + writeTemplateTrailer(trailerOf(s, setFolder));
}

TemplateFile readTemplateFile(std::istream &in)
{
    TemplateFile file;
    file.answers = readCustomTemplate(in);
    file.trailer = readTemplateTrailer(in);
    return file;
}

void applyTrailer(WorkingState &s, const TemplateTrailer &trailer)
{
    for (int n = 1; n <= MaxQuestions; ++n)
        s.skipped[n] = std::find(trailer.skipped.begin(), trailer.skipped.end(), n) != trailer.skipped.end();
    for (const auto &[n, text] : trailer.lines) {
        // The answers are already in `s`, so the blanks' languages follow their patterns.
        const int charset = textLineCharset(s, n);
        const CodePage::Encoded kept = CodePage::keeping(charset, QString::fromStdString(text));
        if (std::string *line = templateText(s, n))
            *line = kept.bytes;
    }
}
