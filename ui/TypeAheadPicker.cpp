// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TypeAheadPicker.h"

#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// Down arrow in the box moves the keyboard focus into the pick list.
class DownIntoList : public QObject {
public:
    DownIntoList(TextBox* box, ListBox* list)
        : QObject(box)
        , m_list(list) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // With an empty list the key is not consumed and goes on to the box, so focus never moves
        // into a list with nothing to pick.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_list->count() > 0) {
            m_list->setFocus(Qt::TabFocusReason);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ListBox* m_list;
};

} // namespace

TypeAheadPicker::TypeAheadPicker(TextBox* box, ListBox* list, Search search)
    : QObject(box)
    , m_box(box)
    , m_list(list)
    , m_search(std::move(search)) {
    connect(m_box, &QLineEdit::textEdited, this, &TypeAheadPicker::refill);
    // The box is the filter's parent, so Qt deletes the filter along with it.
    new DownIntoList(box, list);
}

void TypeAheadPicker::reset() {
    m_box->clear();
    // QLineEdit emits textEdited for user edits only, so clearing the box does not run refill()
    // and the list is emptied here.
    m_list->clear();
    m_box->setFocus(Qt::OtherFocusReason);
}

void TypeAheadPicker::refill() {
    const QString typed = m_box->text();
    // An empty text skips m_search altogether.
    m_list->setItems(typed.isEmpty() ? QStringList() : m_search(typed));
}
