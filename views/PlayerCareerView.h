#pragma once

#include <QWidget>

class WindowState;

// Tab "Jugadores": every goal row of one player.
class PlayerCareerView : public QWidget {
    Q_OBJECT
public:
    PlayerCareerView(WindowState& state, QWidget* parent = nullptr);

private:
    WindowState& m_state;
};
