#include "views/MatchdayView.h"

#include "app/WindowState.h"

MatchdayView::MatchdayView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}

void MatchdayView::showFromTeamSeason(const QString&, const QString&) {}
