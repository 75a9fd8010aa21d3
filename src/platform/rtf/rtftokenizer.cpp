// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtftokenizer.h"

#include "data/convert.h"

#include <algorithm>

namespace {

// Parameters beyond this are saturated; no RTF value needs more.
constexpr qint64 ParameterLimit = 1'000'000'000;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

RtfTokenizer::RtfTokenizer(QByteArrayView bytes)
    : m_bytes(bytes)
{
}

RtfToken RtfTokenizer::next()
{
    while (!atEnd() && (peek() == '\r' || peek() == '\n'))
        ++m_pos;
    RtfToken token;
    if (atEnd())
        return token;
    switch (peek()) {
    case '{':
        ++m_pos;
        token.kind = RtfToken::GroupStart;
        return token;
    case '}':
        ++m_pos;
        token.kind = RtfToken::GroupEnd;
        return token;
    case '\\':
        ++m_pos;
        return controlSequence();
    default:
        break;
    }
    const qsizetype start = m_pos;
    while (!atEnd() && peek() != '{' && peek() != '}' && peek() != '\\' && peek() != '\r' && peek() != '\n')
        ++m_pos;
    token.kind = RtfToken::Text;
    token.text = m_bytes.sliced(start, m_pos - start);
    return token;
}

RtfToken RtfTokenizer::controlSequence()
{
    RtfToken token;
    if (atEnd())
        return token;
    if (isLetter(peek()))
        return controlWord();
    const char symbol = peek();
    ++m_pos;
    if (symbol == '\'')
        return hexByte();
    token.kind = RtfToken::ControlSymbol;
    // A backslash before a line end stands for \par.
    token.symbol = symbol == '\r' ? '\n' : symbol;
    return token;
}

RtfToken RtfTokenizer::controlWord()
{
    RtfToken token;
    token.kind = RtfToken::ControlWord;
    const qsizetype start = m_pos;
    while (!atEnd() && isLetter(peek()))
        ++m_pos;
    token.text = m_bytes.sliced(start, m_pos - start);

    const bool negative = !atEnd() && peek() == '-' && m_pos + 1 < m_bytes.size() && isDigit(m_bytes.at(m_pos + 1));
    if (negative)
        ++m_pos;
    if (!atEnd() && isDigit(peek())) {
        qint64 value = 0;
        while (!atEnd() && isDigit(peek())) {
            value = std::min(value * 10 + (peek() - '0'), ParameterLimit);
            ++m_pos;
        }
        token.hasParameter = true;
        token.parameter = int(negative ? -value : value);
    }
    if (!atEnd() && peek() == ' ')
        ++m_pos;

    if (token.text == "bin" && token.parameter > 0)
        m_pos += std::min<qsizetype>(token.parameter, m_bytes.size() - m_pos);
    return token;
}

RtfToken RtfTokenizer::hexByte()
{
    RtfToken token;
    int value = 0;
    int digits = 0;
    while (digits < 2 && !atEnd() && hexDigitValue(peek()) >= 0) {
        value = value * 16 + hexDigitValue(peek());
        ++m_pos;
        ++digits;
    }
    if (digits == 0) {
        token.kind = RtfToken::ControlSymbol;
        token.symbol = '\'';
        return token;
    }
    token.kind = RtfToken::HexByte;
    token.symbol = char(value);
    return token;
}
