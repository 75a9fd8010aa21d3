// SPDX-License-Identifier: GPL-3.0-or-later
// A set's headings file is read from the start directory: any bytes must give question
// numbers from 1 to 16, ascending, each once, and errors that name real lines.
#include "data/setheadings.h"
#include "data/state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const SetHeadings headings = readSetHeadings(bytes);
    const auto &q = headings.questions;
    if (!std::is_sorted(q.begin(), q.end()) || std::adjacent_find(q.begin(), q.end()) != q.end())
        __builtin_trap();
    if (!q.empty() && (q.front() < 1 || q.back() > MaxQuestions))
        __builtin_trap();
    const size_t lines = size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    for (const std::string &error : headings.errors) {
        const size_t number = std::stoul(error.substr(5));
        if (error.rfind("line ", 0) != 0 || number < 1 || number > lines)
            __builtin_trap();
    }
    return 0;
}
