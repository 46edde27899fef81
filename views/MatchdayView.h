#pragma once

#include <QWidget>

class WindowState;

// Tab "Jornada": a matchday's results, a side's scorers and squad, a player's record.
class MatchdayView : public QWidget {
    Q_OBJECT
public:
    MatchdayView(WindowState& state, QWidget* parent = nullptr);

    // Entry from a club's season: sets the season and matchday texts and shows the matchday.
    void showFromTeamSeason(const QString& season, const QString& matchday);

Q_SIGNALS:
    // The club box was clicked: show that club's scorers in the season.
    void topScorersRequested(const QString& club, const QString& season);

private:
    WindowState& m_state;
};
