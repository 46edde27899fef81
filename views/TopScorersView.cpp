#include "views/TopScorersView.h"

#include "app/WindowState.h"

TopScorersView::TopScorersView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}

void TopScorersView::showFromMatchday(const QString&, const QString&) {}
