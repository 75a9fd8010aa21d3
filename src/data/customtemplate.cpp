// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/customtemplate.h"

#include "data/convert.h"
#include "data/textlines.h"

namespace {

std::string withoutLineBreakers(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\x1A'; });
    return text;
}

} // namespace

std::string writeCustomTemplate(const WorkingState &s)
{
    TextLineWriter out;
    for (int n = 1; n <= MaxQuestions; ++n) {
        const aRecord &record = s.records[n];
        out.writeLine(std::to_string(record.choice));
        for (const std::string &blank : record.blanks)
            out.writeLine(withoutLineBreakers(blank));
        for (int32_t combo : record.combos)
            out.writeLine(std::to_string(combo));
        out.writeLine(withoutLineBreakers(s.priInsert[n]));
        out.writeLine(withoutLineBreakers(s.secInsert[n]));
    }
    return out.bytes();
}

TemplateAnswers readCustomTemplate(std::string_view bytes)
{
    TemplateAnswers answers;
    TextLineReader in(bytes);
    for (int n = 1; n <= MaxQuestions; ++n) {
        aRecord &record = answers.records[n];
        record.choice = strToInt(in.readLine());
        for (std::string &blank : record.blanks)
            blank = in.readLine();
        for (int32_t &combo : record.combos)
            combo = strToInt(in.readLine());
        answers.priInsert[n] = in.readLine();
        answers.secInsert[n] = in.readLine();
    }
    return answers;
}

void applyTemplateAnswers(WorkingState &s, const TemplateAnswers &answers)
{
    s.records = answers.records;
    s.priInsert = answers.priInsert;
    s.secInsert = answers.secInsert;
}
