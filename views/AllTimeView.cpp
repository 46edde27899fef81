#include "views/AllTimeView.h"

#include "app/WindowState.h"

AllTimeView::AllTimeView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
}
