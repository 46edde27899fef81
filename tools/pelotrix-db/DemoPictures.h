// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DemoLeague;

// Draws the demo league's pictures into folder, each named exactly after its club, stadium or
// player: crests as .bmp, stadium and player photos as .jpg. Returns the reason it failed, or "".
QString writeDemoPictures(const DemoLeague& league, const QString& folder);
