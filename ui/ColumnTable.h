// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <vector>

class ListBox;

// Column lists that stand side by side as one table, so that the eye can follow a row across:
// - they scroll as one: only the last list shows a vertical scroll bar, none a horizontal
//   one, and scrolling any of them moves them all;
// - the row the user is on in any of them (clicked, reached by the arrow keys, or selected
//   from code) is marked in all of them. The mark is only drawn: it selects nothing, runs no
//   handler and leaves every list's text() as it was;
// - Tab stops once in the table: at the lists with a click handler, or at the first list
//   when none has one; the arrow keys walk the rows from there.
// A table whose rows go on from one column group to the next links each group so, and the
// groups together: only the row the user is on, in one group, is marked and selected.
class ColumnTable : public QObject {
    Q_OBJECT
public:
    // Links the lists; the link lives as long as the first list.
    static void link(const std::vector<ListBox*>& lists);
    // Links each group, and the groups as one table.
    static void linkGroups(const std::vector<std::vector<ListBox*>>& groups);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColumnTable(const std::vector<ListBox*>& lists);

    void scrollTogether();
    void markRow(int row);
    // Another group of the table is where the user is now.
    void leave();
    void setTabStops();

    std::vector<ListBox*> m_lists;
    std::vector<ColumnTable*> m_otherGroups;
};
