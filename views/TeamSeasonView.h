#pragma once

#include <QWidget>

class WindowState;

// Tab "Partidos de Equipos": a club's matches and totals in one season.
class TeamSeasonView : public QWidget {
    Q_OBJECT
public:
    TeamSeasonView(WindowState& state, QWidget* parent = nullptr);

    // Entry from the season table: the club selected in the pick list, then the season shown.
    void showFromStandings(const QString& club, const QString& season);

Q_SIGNALS:
    // A matchday number was clicked: show that matchday of the season.
    void matchdayRequested(const QString& season, const QString& matchday);

private:
    WindowState& m_state;
};
