// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/tokenizers.h"

#include "data/languagetable.h"

std::string nextWord(std::string &source)
{
    size_t start = source.find_first_not_of(' ');
    if (start == std::string::npos) {
        source.clear();
        return {};
    }
    size_t end = source.find(' ', start);
    std::string word = source.substr(start, end == std::string::npos ? std::string::npos : end - start);
    source.erase(0, end == std::string::npos ? source.size() : end + 1);
    return word;
}

std::string nextChar(std::string &source)
{
    size_t length = 1;
    if (source.empty())
        return {};
    if (source.size() >= 2 && static_cast<unsigned char>(source[0]) >= 0x80)
        length = 2;
    std::string ch = source.substr(0, length);
    source.erase(0, length);
    return ch;
}

std::string nextToken(int charset, std::string &source)
{
    return isDoubleByte(charset) ? nextChar(source) : nextWord(source);
}
