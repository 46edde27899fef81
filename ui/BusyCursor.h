// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows the hourglass for as long as it lives: put one at the top of a long handler.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
