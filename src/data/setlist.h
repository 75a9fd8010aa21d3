// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One entry of list.lst: the set's folder name and its display name (GB2312).
struct TemplateSet
{
    std::string folder;
    std::string displayName;

    bool operator==(const TemplateSet &) const = default;
};

/// Reads list.lst: pairs of text lines, taken exactly as they stand, at most 256 entries.
/// The end is tested only before an entry, so an odd line count gives the last entry an
/// empty display name.
std::vector<TemplateSet> readSetList(std::string_view bytes);
