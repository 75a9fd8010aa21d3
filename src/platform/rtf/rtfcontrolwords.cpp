// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfcontrolwords.h"

#include <string_view>
#include <unordered_map>

namespace {

using Table = std::unordered_map<std::string_view, RtfWordInfo>;

// The tables are laid out by hand, a group a line.
// clang-format off
Table makeTable()
{
    Table table = {
        {"ansi", {RtfWord::Ansi}},
        {"mac", {RtfWord::Mac}},
        {"pc", {RtfWord::Pc}},
        {"pca", {RtfWord::Pca}},
        {"ansicpg", {RtfWord::AnsiCodePage}},
        {"deff", {RtfWord::DefaultFont}},
        {"deflang", {RtfWord::DefaultLanguage}},
        {"deflangfe", {RtfWord::DefaultEastAsianLanguage}},
        {"fonttbl", {RtfWord::FontTable}},
        {"colortbl", {RtfWord::ColorTable}},
        {"fcharset", {RtfWord::FontCharset}},
        {"red", {RtfWord::Red}},
        {"green", {RtfWord::Green}},
        {"blue", {RtfWord::Blue}},
        {"plain", {RtfWord::Plain}},
        {"b", {RtfWord::Bold}},
        {"i", {RtfWord::Italic}},
        {"ulnone", {RtfWord::UnderlineNone}},
        {"fs", {RtfWord::FontSize}},
        {"cf", {RtfWord::Color}},
        {"f", {RtfWord::Font}},
        {"uc", {RtfWord::UnicodeSkip}},
        {"loch", {RtfWord::SingleByteText}},
        {"hich", {RtfWord::SingleByteText}},
        {"dbch", {RtfWord::DoubleByteText}},
        {"af", {RtfWord::AssociatedFont}},
        {"u", {RtfWord::Unicode}},
        {"lang", {RtfWord::Language}},
        {"langnp", {RtfWord::Language}},
        {"langfe", {RtfWord::EastAsianLanguage}},
        {"langfenp", {RtfWord::EastAsianLanguage}},
        {"pard", {RtfWord::Pard}},
        {"par", {RtfWord::Par}},
        {"sect", {RtfWord::Par}},
        {"page", {RtfWord::Par}},
        {"row", {RtfWord::Par}},
        {"line", {RtfWord::Line}},
        {"tab", {RtfWord::Tab}},
        {"cell", {RtfWord::Cell}},
        {"ql", {RtfWord::AlignLeft}},
        {"qc", {RtfWord::AlignCenter}},
        {"qr", {RtfWord::AlignRight}},
        {"qj", {RtfWord::AlignJustify}},
        {"li", {RtfWord::LeftIndent}},
        {"ri", {RtfWord::RightIndent}},
        {"fi", {RtfWord::FirstIndent}},
        {"sb", {RtfWord::SpaceBefore}},
        {"sa", {RtfWord::SpaceAfter}},
        {"emdash", {RtfWord::Character, u'\u2014'}},
        {"endash", {RtfWord::Character, u'\u2013'}},
        {"bullet", {RtfWord::Character, u'\u2022'}},
        {"lquote", {RtfWord::Character, u'\u2018'}},
        {"rquote", {RtfWord::Character, u'\u2019'}},
        {"ldblquote", {RtfWord::Character, u'\u201C'}},
        {"rdblquote", {RtfWord::Character, u'\u201D'}},
        {"emspace", {RtfWord::Character, u'\u2003'}},
        {"enspace", {RtfWord::Character, u'\u2002'}},
        {"qmspace", {RtfWord::Character, u'\u2005'}},
        {"zwj", {RtfWord::Character, u'\u200D'}},
        {"zwnj", {RtfWord::Character, u'\u200C'}},
    };
    // Every kind of underline reads as underlined.
    for (std::string_view name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                                  "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                                  "ululdbwave", "ulw", "ulwave"})
        table.emplace(name, RtfWordInfo{RtfWord::Underline});
    // Destinations whose text is not part of the document's body.
    for (std::string_view name :
         {"pict", "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl",
          "footerr", "footerf", "object", "footnote", "annotation", "atnid", "atnauthor", "fldinst", "xe", "tc",
          "txe", "nonshppict", "themedata", "colorschememapping", "latentstyles", "datastore", "listtable",
          "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "filetbl", "revtbl", "pgdsctbl", "template",
          "bkmkstart", "bkmkend", "pn", "mmathPr", "userprops", "docvar", "private", "fchars", "lchars"})
        table.emplace(name, RtfWordInfo{RtfWord::SkipDestination});
    return table;
}
// clang-format on

} // namespace

RtfWordInfo rtfWordOf(QByteArrayView name)
{
    static const Table table = makeTable();
    const auto found = table.find(std::string_view(name.data(), size_t(name.size())));
    return found == table.end() ? RtfWordInfo{} : found->second;
}
