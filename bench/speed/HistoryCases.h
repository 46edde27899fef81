// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/speed/HandlerCases.h"

// The handlers of the tabs after the eight (Temporada, Trayectoria, Récords) and of the
// search box, each on its heaviest case. What those views read once and keep (the clubs'
// names, the season's or the league's matches, the search's names) is read here once from
// `queries` too, so that the record sets answer only what each handler asks.
std::vector<HandlerCase> historyCases(WindowDriver& window, const HeaviestCases& heaviest,
                                      WindowState& queries);
