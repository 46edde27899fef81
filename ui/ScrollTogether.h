#pragma once

#include <vector>

class ListBox;

// Column lists that stand side by side as one table scroll as one: only the last list shows
// a vertical scroll bar, none a horizontal one, and scrolling any of them moves them all, so
// that row i of each stays on one line.
void scrollTogether(const std::vector<ListBox*>& lists);
