// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

// A small generator of our own (splitmix64), so the demo league comes out the same on every
// machine and library version; the standard distributions promise no such thing.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed)
        : m_state(seed) {}

    quint64 next();
    // 0 to bound - 1; bound > 0.
    int below(int bound);
    // low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }
    // [0, 1), from the top 53 bits.
    double unit();
    // An index drawn with probability in proportion to its weight; weights >= 0, some > 0.
    int weighted(const std::vector<double>& weights);

    template <typename T> void shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    quint64 m_state;
};
