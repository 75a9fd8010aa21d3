// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/pattern.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failures: one element per line.
void PrintTo(const PatternElement &e, std::ostream *os)
{
    switch (e.kind) {
    case PatternElement::Kind::Label:
        *os << "label \"" << e.text << '"';
        break;
    case PatternElement::Kind::Blank:
        *os << "blank";
        break;
    case PatternElement::Kind::List:
        *os << (e.closed ? "list" : "open list");
        for (const std::string &a : e.alternatives)
            *os << " \"" << a << '"';
        break;
    }
}

namespace {

using Elements = std::vector<PatternElement>;

PatternElement label(std::string text)
{
    return {PatternElement::Kind::Label, std::move(text), {}, true};
}
const PatternElement blank{PatternElement::Kind::Blank, {}, {}, true};
PatternElement list(std::vector<std::string> alternatives, bool closed = true)
{
    return {PatternElement::Kind::List, {}, std::move(alternatives), closed};
}

struct PatternCase
{
    const char *name;
    int charset;
    std::string pattern;
    Elements elements;
};

const PatternCase Cases[] = {
    {"english example",
     0,
     "This paper ( describes / presents ) a new ... for ... .",
     {label("This"), label("paper"), list({"describes", "presents"}), label("a"), label("new"), blank, label("for"),
      blank, label(".")}},
    {"alternative of two words",
     0,
     "The ( first / a novel ) method",
     {label("The"), list({"first", "a novel"}), label("method")}},
    {"chinese example",
     134,
     "\xB1\xBE\xCE\xC4(\xCC\xE1\xB3\xF6/\xBD\xE9\xC9\xDC)\xC1\xCB\xD2\xBB\xD6\xD6\xA1\xAD\xB7\xBD\xB7\xA8\xA1\xA3",
     {label("\xB1\xBE"), label("\xCE\xC4"), list({"\xCC\xE1\xB3\xF6", "\xBD\xE9\xC9\xDC"}), label("\xC1\xCB"),
      label("\xD2\xBB"), label("\xD6\xD6"), blank, label("\xB7\xBD"), label("\xB7\xA8"), label("\xA1\xA3")}},
    {"empty pattern", 0, "", {}},
    {"empty chinese pattern", 134, "", {}},
    {"tab is no separator", 0, "a\tb", {label("a\tb")}},
    {"two spaces between words", 0, "a  b", {label("a"), label("b")}},
    {"glued list is a label", 0, "(a/b)", {label("(a/b)")}},
    {"empty parentheses are a label", 0, "()", {label("()")}},
    {"empty alternative in the middle", 0, "( a / / b )", {list({"a", "", "b"})}},
    {"list of one empty alternative", 0, "( )", {list({""})}},
    {"chinese empty list", 134, "()", {list({""})}},
    {"slash and close outside a list", 0, "a / b )", {label("a"), label("/"), label("b"), label(")")}},
    {"no nesting", 0, "( a ( b ) c )", {list({"a ( b"}), label("c"), label(")")}},
    {"blank tokens inside a list are text", 0, "( ... / x )", {list({"...", "x"})}},
    {"chinese dots are three labels", 134, "...", {label("."), label("."), label(".")}},
    {"chinese ellipsis is a blank", 134, "\xA1\xAD", {blank}},
    {"GB2312 ellipsis as a word is a blank too", 0, "\xA1\xAD", {blank}},
    {"Windows-1252 ellipsis is a label", 0, "\x85", {label("\x85")}},
    {"chinese spaces stay in alternatives", 134, "(\xBC\xD7 / \xD2\xD2)", {list({"\xBC\xD7 ", " \xD2\xD2"})}},
    {"chinese pattern starting with a space", 134, " \xD6\xD0", {label(" "), label("\xD6\xD0")}},
    {"two blanks", 0, "... ...", {blank, blank}},
    {"two lists", 0, "( a / b ) ( c / d )", {list({"a", "b"}), list({"c", "d"})}},
    {"blank then list", 134, "\xA1\xAD(a/b)", {blank, list({"a", "b"})}},
    {"blank then list in words", 0, "\xA1\xAD ( a / b )", {blank, list({"a", "b"})}},
    {"russian blank and list",
     204,
     "\xC4\xE0 ... ( \xE4\xE0 / \xED\xE5\xF2 )",
     {label("\xC4\xE0"), blank, list({"\xE4\xE0", "\xED\xE5\xF2"})}},
    {"trailing spaces after a word", 0, "see  ", {label("see"), label("")}},
    {"trailing spaces after a blank", 0, "...  ", {blank, label("")}},
    {"trailing spaces after a list", 0, "( a )  ", {list({"a"}), label("")}},
    {"glued blank is a label", 0, "see ..., then", {label("see"), label("...,"), label("then")}},
    {"unclosed list keeps what was read", 0, "go ( a / b", {label("go"), list({"a", "b"}, false)}},
    {"unclosed list after a separator", 0, "( a /", {list({"a", ""}, false)}},
    {"pattern ending in an open", 0, "x (", {label("x"), list({""}, false)}},
    {"chinese unclosed list", 134, "(\xBC\xD7/", {list({"\xBC\xD7", ""}, false)}},
    {"unclosed list with trailing spaces", 0, "( a  ", {list({"a "}, false)}},
    {"list words joined with one space", 204, "( a   b )", {list({"a b"})}},
};

TEST(Pattern, WorkedExamplesAndEdgeCases)
{
    for (const PatternCase &c : Cases)
        EXPECT_EQ(readPattern(c.charset, c.pattern), c.elements) << c.name;
}

TEST(Pattern, ReaderStopsAfterTheLastElement)
{
    PatternReader reader(0, "a ...");
    EXPECT_EQ(reader.next(), label("a"));
    EXPECT_EQ(reader.next(), blank);
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(Pattern, AppendTokenJoinsLabelWords)
{
    std::string words = "This";
    appendToken(0, words, "paper");
    appendToken(204, words, "");
    EXPECT_EQ(words, "This paper ");
    std::string chars = "\xB1\xBE";
    appendToken(134, chars, "\xCE\xC4");
    appendToken(134, chars, " ");
    EXPECT_EQ(chars, "\xB1\xBE\xCE\xC4 ");
}

} // namespace
