// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TwipsRect.h"
#include "ui/TypeAheadPicker.h"

#include <QObject>

class ListBox;
class QPushButton;
class QWidget;
class TextBox;

// A picker as every view has one: a text box, its "Ok" beside it and the pick list under
// them. Typing fills the list from the search; "Ok" empties the box and the list and puts the
// focus in the box, then says so (emptied), so the view can empty what it showed; a name
// chosen in the list says so too (picked).
class Picker : public QObject {
    Q_OBJECT
public:
    struct Names {
        const char* box;
        const char* ok;
        const char* list;
    };
    struct Places {
        TwipsRect box;
        TwipsRect ok;
        TwipsRect list;
    };

    Picker(QWidget* parent, const Names& names, const Places& places,
           TypeAheadPicker::Search search);

    TextBox* box() const { return m_box; }
    QPushButton* ok() const { return m_ok; }
    ListBox* list() const { return m_list; }
    // The name selected in the list; empty when there is none.
    QString pickedName() const;
    // Shows one name in the list, selected, as a jump from another tab does; runs no handler.
    void showPicked(const QString& name);

Q_SIGNALS:
    void picked();
    void emptied();

private:
    void empty();

    TextBox* m_box;
    QPushButton* m_ok;
    ListBox* m_list;
    TypeAheadPicker* m_typeAhead;
};
