// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TabPage.h"

#include "ui/DropDown.h"
#include "ui/TextBox.h"

#include <QScrollArea>

namespace {

bool isTabStop(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
}

} // namespace

namespace TabPage {

QWidget* empty() {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    return area;
}

void setView(QWidget* page, QWidget* view) {
    auto* area = qobject_cast<QScrollArea*>(page);
    Q_ASSERT(area);
    // The view fills the page, and never gets smaller than what its controls cover.
    const QRect covered = view->childrenRect();
    view->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
    area->setWidget(view);
    view->show(); // a page already shown shows no view set later by itself
}

QWidget* view(QWidget* page) {
    auto* area = qobject_cast<QScrollArea*>(page);
    return area ? area->widget() : nullptr;
}

void focusFirstBox(QWidget* page) {
    QWidget* firstStop = nullptr;
    for (QWidget* widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        if (!page->isAncestorOf(widget) || !isTabStop(widget))
            continue;
        if (qobject_cast<TextBox*>(widget) || qobject_cast<DropDown*>(widget)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!firstStop)
            firstStop = widget;
    }
    if (firstStop)
        firstStop->setFocus(Qt::OtherFocusReason);
}

} // namespace TabPage
