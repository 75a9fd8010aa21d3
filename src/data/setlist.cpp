// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/setlist.h"

#include "data/state.h"
#include "data/textlines.h"

std::vector<TemplateSet> readSetList(std::string_view bytes)
{
    std::vector<TemplateSet> sets;
    TextLineReader file(bytes);
    while (!file.atEnd() && sets.size() < MaxTemplateSets) {
        TemplateSet set;
        set.folder = file.readLine();
        set.displayName = file.readLine();
        sets.push_back(std::move(set));
    }
    return sets;
}
