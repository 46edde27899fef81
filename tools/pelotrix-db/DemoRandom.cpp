// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DemoRandom.h"

// Turns one 64-bit state into repeatable draws: below, unit and weighted all go through next(),
// which advances the state, so changing the number or order of calls changes every later result.
quint64 DemoRandom::next() {
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int DemoRandom::below(int bound) {
    return static_cast<int>(next() % static_cast<quint64>(bound));
}

double DemoRandom::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

int DemoRandom::weighted(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights)
        total += w;
    double pick = unit() * total;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        // Weights 2, 3, 5 with a pick of 4.5: 4.5 - 2 = 2.5 is under 3, giving index 1.
        if (pick < weights[i])
            return i;
        pick -= weights[i];
    }
    // Rounding can leave the pick just past the end: take the last weighted index.
    for (int i = static_cast<int>(weights.size()) - 1; i >= 0; --i) {
        if (weights[i] > 0)
            return i;
    }
    return 0;
}
