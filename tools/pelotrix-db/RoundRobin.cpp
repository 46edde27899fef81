// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/RoundRobin.h"

// Builds the first half by rotation and the second from it with the grounds swapped. With n = 4,
// round 0 gives (0, 3) and (2, 1).
std::vector<Matchday> doubleRoundRobin(int n) {
    // The circle method: club n - 1 stays put while the others turn round it.
    const int turning = n - 1;
    std::vector<Matchday> rounds;
    for (int round = 0; round < turning; ++round) {
        Matchday day;
        day.push_back(round % 2 == 0 ? std::pair(round, turning) : std::pair(turning, round));
        for (int k = 1; k < n / 2; ++k) {
            const int a = (round + k) % turning;
            // Adding turning keeps the left side from going below zero, where % would give a
            // negative index.
            const int b = (round - k + turning) % turning;
            day.push_back(k % 2 == 0 ? std::pair(a, b) : std::pair(b, a));
        }
        rounds.push_back(std::move(day));
    }
    for (int round = 0; round < turning; ++round) {
        Matchday day;
        for (const auto& [home, away] : rounds[round])
            day.emplace_back(away, home);
        rounds.push_back(std::move(day));
    }
    return rounds;
}
