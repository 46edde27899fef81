#pragma once

#include <QWidget>

class WindowState;

// Tab "Clasificaciones": a season's final table and a club's place in every season.
class StandingsView : public QWidget {
    Q_OBJECT
public:
    StandingsView(WindowState& state, QWidget* parent = nullptr);

Q_SIGNALS:
    // A club of the season table was clicked: show it in that season on "Partidos de Equipos".
    void teamSeasonRequested(const QString& club, const QString& season);

private:
    WindowState& m_state;
};
