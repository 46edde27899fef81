#include "views/PlayerCareerView.h"

#include "app/WindowState.h"

PlayerCareerView::PlayerCareerView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}
