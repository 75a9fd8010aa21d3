// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtftokenizer.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tokens in a short notation: G{ G} W:name[=param] S:c H:hh T:text
std::vector<std::string> tokensOf(QByteArrayView rtf)
{
    std::vector<std::string> tokens;
    RtfTokenizer tokenizer(rtf);
    // End stops the loop and is not pushed, so an input without tokens gives an empty list.
    for (RtfToken token = tokenizer.next(); token.kind != RtfToken::End; token = tokenizer.next()) {
        switch (token.kind) {
        case RtfToken::GroupStart:
            tokens.push_back("G{");
            break;
        case RtfToken::GroupEnd:
            tokens.push_back("G}");
            break;
        case RtfToken::ControlWord:
            // The parameter is added only when the word had one, so \b gives W:b and \b0 gives
            // W:b=0.
            tokens.push_back("W:" + token.text.toByteArray().toStdString()
                             + (token.hasParameter ? "=" + std::to_string(token.parameter) : std::string()));
            break;
        case RtfToken::ControlSymbol:
            tokens.push_back(std::string("S:") + token.symbol);
            break;
        case RtfToken::HexByte:
            // One byte becomes two lower-case digits: \'D6 gives H:d6 and \'4, with a single
            // digit, H:04.
            tokens.push_back("H:" + QByteArray(1, token.symbol).toHex().toStdString());
            break;
        case RtfToken::Text:
            tokens.push_back("T:" + token.text.toByteArray().toStdString());
            break;
        case RtfToken::End:
            break;
        }
    }
    return tokens;
}

// The cases pin down where a token ends. One space after a control word belongs to the word; a
// second is text. A minus sign without digits is text too, and a huge number stops at 1000000000.
// \bin3 swallows three raw bytes, so in \bin3 {}\rest both braces and the backslash go and rest is
// plain text.
TEST(RtfTokenizer, SplitsTheStream)
{
    const struct
    {
        QByteArrayView rtf;
        std::vector<std::string> tokens;
    } cases[] = {
        {"{\\rtf1 a}", {"G{", "W:rtf=1", "T:a", "G}"}},
        {"\\b0bold", {"W:b=0", "T:bold"}},
        {"\\b  two", {"W:b", "T: two"}},
        {"\\fs-20x", {"W:fs=-20", "T:x"}},
        {"\\fs-x", {"W:fs", "T:-x"}},
        {"\\u-24667?", {"W:u=-24667", "T:?"}},
        {"\\fs99999999999999 x", {"W:fs=1000000000", "T:x"}},
        {"\\'e9\\'D6\\'4", {"H:e9", "H:d6", "H:04"}},
        {"\\'zz", {"S:'", "T:zz"}},
        {"\\\\\\{\\}\\~\\*", {"S:\\", "S:{", "S:}", "S:~", "S:*"}},
        {"a\r\nb\rc\nd", {"T:a", "T:b", "T:c", "T:d"}},
        {"\\\r\n\\\nx", {"S:\n", "S:\n", "T:x"}},
        {"\\bin3 {}\\rest", {"W:bin=3", "T:rest"}},
        {"\\bin3 ab", {"W:bin=3"}},
        {"\\bin-3 ab", {"W:bin=-3", "T:ab"}},
        {"x\\", {"T:x"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rtf.toByteArray().toStdString());
        EXPECT_EQ(tokensOf(c.rtf), c.tokens);
    }
}

} // namespace
