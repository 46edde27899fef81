// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Picker.h"

#include "ui/Controls.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QPushButton>

// Builds the three controls on the parent widget and wires their clicks: the list's goes straight
// out as picked(), the button's passes through empty().
Picker::Picker(QWidget* parent, const Names& names, const Places& places,
               TypeAheadPicker::Search search)
    : QObject(parent)
    // Made in this order, so Tab walks the box, its "Ok" and then the list.
    , m_box(Controls::textBox(parent, names.box, QString(), places.box))
    , m_ok(Controls::button(parent, names.ok, QStringLiteral("Ok"), places.ok))
    , m_list(Controls::list(parent, names.list, places.list, ListColour::Plain))
    , m_typeAhead(new TypeAheadPicker(m_box, m_list, std::move(search))) {
    connect(m_ok, &QPushButton::clicked, this, &Picker::empty);
    connect(m_list, &ListBox::clicked, this, &Picker::picked);
}

QString Picker::pickedName() const {
    return m_list->text();
}

void Picker::showPicked(const QString& name) {
    // Cleared first, so row 0 is the name just added.
    m_list->clear();
    m_list->addItem(name);
    m_list->selectItem(0);
}

void Picker::empty() {
    // Reset before the signal, so what a handler of emptied() puts in the controls is not undone.
    m_typeAhead->reset();
    Q_EMIT emptied();
}
