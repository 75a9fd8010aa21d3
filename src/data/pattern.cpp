// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/pattern.h"

#include "data/languagetable.h"
#include "data/tokenizers.h"

namespace {
const std::string OpenList = "(";
const std::string Separator = "/";
const std::string CloseList = ")";
const std::string Dots = "...";
const std::string Ellipsis = "\xA1\xAD"; // the GB2312 ellipsis
} // namespace

PatternReader::PatternReader(int charset, std::string pattern)
    : m_charset(charset)
    , m_rest(std::move(pattern))
{
}

std::optional<PatternElement> PatternReader::next()
{
    if (m_rest.empty())
        return std::nullopt;
    std::string token = nextToken(m_charset, m_rest);
    if (token == OpenList)
        return readList();
    if (token == Dots || token == Ellipsis)
        return PatternElement{PatternElement::Kind::Blank, {}, {}, true};
    return PatternElement{PatternElement::Kind::Label, std::move(token), {}, true};
}

PatternElement PatternReader::readList()
{
    PatternElement list{PatternElement::Kind::List, {}, {}, false};
    std::string alternative;
    while (!m_rest.empty()) {
        std::string token = nextToken(m_charset, m_rest);
        if (token == Separator || token == CloseList) {
            list.alternatives.push_back(std::move(alternative));
            alternative.clear();
            if (token == CloseList) {
                list.closed = true;
                return list;
            }
            continue;
        }
        if (isDoubleByte(m_charset) || alternative.empty())
            alternative += token;
        else
            alternative += ' ' + token;
    }
    list.alternatives.push_back(std::move(alternative));
    return list;
}

std::vector<PatternElement> readPattern(int charset, const std::string &pattern)
{
    std::vector<PatternElement> elements;
    PatternReader reader(charset, pattern);
    while (auto element = reader.next())
        elements.push_back(std::move(*element));
    return elements;
}

void appendToken(int charset, std::string &text, const std::string &token)
{
    if (!isDoubleByte(charset))
        text += ' ';
    text += token;
}
