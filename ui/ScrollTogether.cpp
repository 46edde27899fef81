#include "ui/ScrollTogether.h"

#include "ui/ListBox.h"

#include <QScrollBar>

void scrollTogether(const std::vector<ListBox*>& lists) {
    for (ListBox* list : lists) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (list != lists.back())
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (ListBox* other : lists) {
            if (other == list)
                continue;
            // Setting the value it already has emits nothing, so the links never loop.
            QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, other,
                             [other](int value) { other->verticalScrollBar()->setValue(value); });
        }
    }
}
