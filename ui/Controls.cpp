// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include "ui/ColumnHeader.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds every control here through one template: make() constructs the widget under its parent,
// which from then on owns it by Qt's parent rule, names it and hands its rectangle to
// Twips::place. The functions below add only what differs by type, such as a caption, a colour or
// a fit, and return the bare pointer for the caller to go on setting up.
template <typename Widget> Widget* make(QWidget* parent, const char* name, TwipsRect place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    Twips::place(widget, place);
    return widget;
}

} // namespace

namespace Controls {

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, TwipsRect place) {
    auto* box = make<QGroupBox>(parent, name, place);
    box->setTitle(caption);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, TwipsRect place) {
    auto* lbl = make<QLabel>(parent, name, place);
    lbl->setText(caption);
    // A QLabel guesses the format from its text by default; as plain text, a caption holding
    // something like "<b>" is shown as written.
    lbl->setTextFormat(Qt::PlainText);
    return lbl;
}

ColumnHeader* columnHeader(QWidget* parent, const char* name, const QString& caption,
                           TwipsRect place) {
    auto* header = make<ColumnHeader>(parent, name, place);
    header->setText(caption);
    header->setTextFormat(Qt::PlainText);
    return header;
}

ListBox* list(QWidget* parent, const char* name, TwipsRect place, ListColour colour) {
    auto* lst = make<ListBox>(parent, name, place);
    // PaleYellow, the declared default, gives true; Plain gives false.
    lst->setPaleYellow(colour == ListColour::PaleYellow);
    return lst;
}

DropDown* dropDown(QWidget* parent, const char* name, const QString& text, TwipsRect place) {
    auto* combo = make<DropDown>(parent, name, place);
    // The list is still empty here, so the text stands in the box without being an item, and
    // DropDown::setText reports nothing.
    combo->setText(text);
    return combo;
}

TextBox* textBox(QWidget* parent, const char* name, const QString& text, TwipsRect place) {
    auto* box = make<TextBox>(parent, name, place);
    box->setText(text);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, TwipsRect place) {
    auto* btn = make<QPushButton>(parent, name, place);
    // An ampersand in a button's text marks its shortcut letter, so a caption needs "&&" to show
    // one.
    btn->setText(caption);
    return btn;
}

PictureBox* picture(QWidget* parent, const char* name, TwipsRect place, PictureFit fit) {
    auto* pic = make<PictureBox>(parent, name, place);
    pic->setStretch(fit == PictureFit::Stretch);
    return pic;
}

} // namespace Controls
