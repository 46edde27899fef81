#pragma once

#include <QWidget>

class WindowState;

// Tab "Estadísticas de Resultados": results counted by score.
class ResultStatsView : public QWidget {
    Q_OBJECT
public:
    ResultStatsView(WindowState& state, QWidget* parent = nullptr);

private:
    WindowState& m_state;
};
