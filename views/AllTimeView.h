#pragma once

#include <QWidget>

class WindowState;

// Tab "Varios": the all-time table.
class AllTimeView : public QWidget {
    Q_OBJECT
public:
    AllTimeView(WindowState& state, QWidget* parent = nullptr);

private:
    WindowState& m_state;
};
