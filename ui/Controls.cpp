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

template <typename Widget>
Widget* make(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    Twips::place(widget, left, top, width, height);
    return widget;
}

} // namespace

namespace Controls {

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height) {
    auto* box = make<QGroupBox>(parent, name, left, top, width, height);
    box->setTitle(caption);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height) {
    auto* lbl = make<QLabel>(parent, name, left, top, width, height);
    lbl->setText(caption);
    lbl->setTextFormat(Qt::PlainText);
    return lbl;
}

ColumnHeader* columnHeader(QWidget* parent, const char* name, const QString& caption, int left,
                           int top, int width, int height) {
    auto* header = make<ColumnHeader>(parent, name, left, top, width, height);
    header->setText(caption);
    header->setTextFormat(Qt::PlainText);
    return header;
}

ListBox* list(QWidget* parent, const char* name, int left, int top, int width, int height,
              bool paleYellow) {
    auto* lst = make<ListBox>(parent, name, left, top, width, height);
    lst->setPaleYellow(paleYellow);
    return lst;
}

DropDown* dropDown(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width, int height) {
    auto* combo = make<DropDown>(parent, name, left, top, width, height);
    combo->setText(text);
    return combo;
}

TextBox* textBox(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height) {
    auto* box = make<TextBox>(parent, name, left, top, width, height);
    box->setText(text);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* btn = make<QPushButton>(parent, name, left, top, width, height);
    btn->setText(caption);
    return btn;
}

PictureBox* picture(QWidget* parent, const char* name, bool stretch, int left, int top, int width,
                    int height) {
    auto* pic = make<PictureBox>(parent, name, left, top, width, height);
    pic->setStretch(stretch);
    return pic;
}

} // namespace Controls
