#include "views/HeadToHeadView.h"

#include "app/WindowState.h"

HeadToHeadView::HeadToHeadView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}
