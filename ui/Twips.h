// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TwipsRect.h"

class QWidget;

// Positions and sizes are laid out in twips (1/1440 inch) and shown at the screen's logical
// DPI. Each placed widget remembers its twips, so code can read and move it in twips again.
namespace Twips {

int toPixels(int twips);
int fromPixels(int pixels);

void place(QWidget* widget, TwipsRect place);
int left(const QWidget* widget);
int top(const QWidget* widget);
int width(const QWidget* widget);
int height(const QWidget* widget);
void setTop(QWidget* widget, int top);
// A negative height shows as 0; the value asked for is what height() reports.
void setHeight(QWidget* widget, int height);
void setSize(QWidget* widget, int width, int height);
// Bounds on what is shown, whatever place is asked for: the shown top is at least minTop and
// the shown bottom at most maxBottom; within them the shown height is at least minHeight (the
// top moves up when the height needs it, never above minTop). left/top/width/height still
// report the place asked for.
void setShownBounds(QWidget* widget, int minTop, int minHeight, int maxBottom);

} // namespace Twips
