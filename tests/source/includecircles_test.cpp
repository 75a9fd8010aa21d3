// SPDX-License-Identifier: GPL-3.0-or-later
// No two units of src/ include each other, directly or round a longer circle: a unit is a
// header and its source file (check/grammar.h and check/grammar.cpp), and it depends on
// every unit whose header either of them includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

/// The units that include one another in a circle, each circle as its sorted members;
/// Tarjan's strongly connected components of more than one unit.
std::vector<std::vector<std::string>> includeCircles(const Graph &graph)
{
    std::map<std::string, int> index;
    std::map<std::string, int> lowest;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> circles;
    int next = 0;
    std::function<void(const std::string &)> visit = [&](const std::string &unit) {
        index[unit] = lowest[unit] = next++;
        stack.push_back(unit);
        onStack.insert(unit);
        const auto edges = graph.find(unit);
        for (const std::string &included : edges == graph.end() ? std::set<std::string>{} : edges->second) {
            if (!index.contains(included)) {
                visit(included);
                lowest[unit] = std::min(lowest[unit], lowest[included]);
            } else if (onStack.contains(included)) {
                lowest[unit] = std::min(lowest[unit], index[included]);
            }
        }
        if (lowest[unit] != index[unit])
            return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != unit);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            circles.push_back(component);
        }
    };
    for (const auto &[unit, edges] : graph)
        if (!index.contains(unit))
            visit(unit);
    return circles;
}

/// The units of `src` ("check/grammar") and the units whose headers each one includes.
Graph includeGraph(const std::filesystem::path &src)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\.h")");
    Graph graph;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp")
            continue;
        std::filesystem::path unitPath = entry.path().lexically_relative(src);
        const std::string unit = unitPath.replace_extension().generic_string();
        std::set<std::string> &edges = graph[unit];
        std::ifstream file(entry.path());
        std::smatch match;
        for (std::string line; std::getline(file, line);)
            if (std::regex_search(line, match, include) && match[1] != unit
                && std::filesystem::exists(src / (match[1].str() + ".h")))
                edges.insert(match[1]);
    }
    return graph;
}

std::string describe(const std::vector<std::vector<std::string>> &circles)
{
    std::string text;
    for (const std::vector<std::string> &circle : circles) {
        for (const std::string &unit : circle)
            text += unit + ' ';
        text += '\n';
    }
    return text;
}

TEST(IncludeCircles, FoundInSmallGraphs)
{
    const struct
    {
        const char *name;
        Graph graph;
        std::string circles;
    } cases[] = {
        {"a line", {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, ""},
        {"a header and a source that include each other",
         {{"check/grammar", {"check/abstractcheck"}}, {"check/abstractcheck", {"check/grammar"}}},
         "check/abstractcheck check/grammar \n"},
        {"round three, beside a line", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a", "d"}}, {"d", {}}}, "a b c \n"},
        {"two circles", {{"a", {"b"}}, {"b", {"a"}}, {"c", {"d"}}, {"d", {"c"}}}, "a b \nc d \n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(includeCircles(c.graph)), c.circles) << c.name;
}

TEST(IncludeCircles, NoneInTheSources)
{
    const char *source = std::getenv("ABSTRACTIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const Graph graph = includeGraph(std::filesystem::path(source) / "src");
    ASSERT_TRUE(graph.contains("app/mainform") && graph.at("app/mainform").contains("app/checkpanel"))
        << "the includes were not read";
    EXPECT_EQ(describe(includeCircles(graph)), "");
}

} // namespace
