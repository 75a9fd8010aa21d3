// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>

/// A fixed array indexed from 1 to N, as the program numbers questions, samples,
/// patterns, blanks and answer slots. Callers check their indices against `size`;
/// the assertion catches a caller that did not.
template <typename T, int N> class Slots
{
public:
    static constexpr int size = N;

    T &operator[](int i)
    {
        assert(i >= 1 && i <= N);
        return m_items[i - 1];
    }
    const T &operator[](int i) const
    {
        assert(i >= 1 && i <= N);
        return m_items[i - 1];
    }
    static constexpr bool contains(int i) { return i >= 1 && i <= N; }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const Slots &) const = default;

private:
    std::array<T, N> m_items{};
};
