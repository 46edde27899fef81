#pragma once

#include <QWidget>

class WindowState;

// Tab "Historia de un Partido": every meeting of a home club with an away club.
class HeadToHeadView : public QWidget {
    Q_OBJECT
public:
    HeadToHeadView(WindowState& state, QWidget* parent = nullptr);

private:
    WindowState& m_state;
};
