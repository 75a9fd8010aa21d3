// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/setheadings.h"

#include "data/state.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The numbers of a "questions" line, or an error.
std::string readQuestions(std::string_view line, std::vector<int> &questions)
{
    constexpr std::string_view Keyword = "questions";
    if (line.substr(0, Keyword.size()) != Keyword)
        return "expected \"questions N N ...\"";
    std::istringstream words{std::string(line.substr(Keyword.size()))};
    std::vector<int> read;
    for (std::string word; words >> word;) {
        int number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || number < 1 || number > MaxQuestions)
            return "\"" + word + "\" is no question number from 1 to " + std::to_string(MaxQuestions);
        read.push_back(number);
    }
    if (read.empty())
        return "expected \"questions N N ...\"";
    questions.insert(questions.end(), read.begin(), read.end());
    return {};
}

} // namespace

bool SetHeadings::opensWithHeading(int question) const
{
    return std::binary_search(questions.begin(), questions.end(), question);
}

SetHeadings readSetHeadings(std::string_view bytes)
{
    SetHeadings headings;
    int number = 0;
    while (!bytes.empty() || number == 0) {
        const size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = trimmed(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::string error = readQuestions(line, headings.questions);
        if (!error.empty())
            headings.errors.push_back("line " + std::to_string(number) + ": " + error);
    }
    std::sort(headings.questions.begin(), headings.questions.end());
    headings.questions.erase(std::unique(headings.questions.begin(), headings.questions.end()),
                             headings.questions.end());
    return headings;
}
