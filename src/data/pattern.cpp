// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/pattern.h"

#include "data/languagetable.h"
#include "data/tokenizers.h"

bool isBlankToken(std::string_view token)
{
    return token == DotsToken || token == EllipsisToken;
}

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
    if (token == OpenListToken)
        return readList();
    if (isBlankToken(token))
        return PatternElement{PatternElement::Kind::Blank, {}, {}, true};
    return PatternElement{PatternElement::Kind::Label, std::move(token), {}, true};
}

PatternElement PatternReader::readList()
{
    PatternElement list{PatternElement::Kind::List, {}, {}, false};
    std::string alternative;
    while (!m_rest.empty()) {
        std::string token = nextToken(m_charset, m_rest);
        if (token == SeparatorToken || token == CloseListToken) {
            list.alternatives.push_back(std::move(alternative));
            alternative.clear();
            if (token == CloseListToken) {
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
