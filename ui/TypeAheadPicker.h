// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class ListBox;
class TextBox;

// Ties a picker's text box to its pick list: every edit of the box by the user (a typed key,
// Backspace, Delete, paste, cut) refills the list with what the search gives for the box's
// text, in order. An empty box leaves the list empty. Setting the box's text from code
// refills nothing.
class TypeAheadPicker : public QObject {
    Q_OBJECT
public:
    using Search = std::function<QStringList(const QString& typed)>;

    TypeAheadPicker(TextBox* box, ListBox* list, Search search);

    // The picker's part of an "Ok" reset: empties the box and the list, focus to the box.
    void reset();

private:
    void refill();

    TextBox* m_box;
    ListBox* m_list;
    Search m_search;
};
