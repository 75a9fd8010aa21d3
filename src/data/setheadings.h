// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The name of a set's headings file in the set's folder.
inline constexpr char HeadingsFileName[] = "headings.cfg";

/// What a set's headings file says: the questions whose sentences open with a heading. Every
/// pattern of such a question opens with the heading, so the sentence's text up to its first
/// colon is the heading whichever pattern and alternatives are chosen; the question libraries
/// stay as they are.
struct SetHeadings
{
    std::vector<int> questions;      ///< 1 to 16, ascending, each once
    std::vector<std::string> errors; ///< "line 3: ...", one for each line not understood

    bool opensWithHeading(int question) const;
};

/// Reads a headings file: UTF-8 lines "questions N N ...", blank lines and lines starting
/// with "#" ignored.
SetHeadings readSetHeadings(std::string_view bytes);
