#include "views/ResultStatsView.h"

#include "app/WindowState.h"

ResultStatsView::ResultStatsView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}
