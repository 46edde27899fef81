// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where row n (from 1) of the all-time table goes: the left half takes rows 1 to 34, the
// right half rows 35 to 70; later rows are not shown.
namespace AllTimeHalves {

enum class Half { Left, Right, None };

Half halfOfRow(int row);

} // namespace AllTimeHalves
