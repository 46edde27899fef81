#include "views/StandingsView.h"

#include "app/WindowState.h"

StandingsView::StandingsView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}
