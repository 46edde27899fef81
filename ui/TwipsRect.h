// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control's place inside its parent (a tab or a frame), in twips (1/1440 inch).
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};
