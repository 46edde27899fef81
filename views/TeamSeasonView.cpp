#include "views/TeamSeasonView.h"

#include "app/WindowState.h"

TeamSeasonView::TeamSeasonView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}

void TeamSeasonView::showFromStandings(const QString&, const QString&) {}
