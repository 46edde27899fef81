// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <memory>

class AllTimeView;
class ClubPathView;
class HeadToHeadView;
class MatchdayView;
class PlayerCareerView;
class QTabWidget;
class RecordsView;
class ResultStatsView;
class SeasonView;
class StandingsView;
class TeamSeasonView;
class TopScorersView;
class WindowState;
struct LeagueLocation;

// The one window: opens the league database of a folder, builds the eight views on the tab
// control and wires the jumps between them. When the database cannot be read startupError()
// says why, and the window, whose views then hold no league, is not to be shown.
class FrmPelotrix : public QMainWindow {
    Q_OBJECT
public:
    // futbol.mdb of the folder, with the folder's pictures.
    explicit FrmPelotrix(const QString& folder, QWidget* parent = nullptr);
    explicit FrmPelotrix(const LeagueLocation& league, QWidget* parent = nullptr);
    ~FrmPelotrix() override;

    // Empty when start-up succeeded; else the reason, in Spanish, naming the file.
    const QString& startupError() const { return m_startupError; }

    // The window's public lookups.
    QString NombredeEquipo(int CodEquipo);
    QString Incidencia(const QString& CodInci) const;
    int SumaGolJug(const QString& Tempo, const QString& Nombrejug);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildViews();
    void buildSearch();
    void wireJumps();
    void fillStartupLists();

    QString m_startupError;
    std::unique_ptr<WindowState> m_state;
    QTabWidget* SSTab1 = nullptr;
    StandingsView* m_standings = nullptr;
    TeamSeasonView* m_teamSeason = nullptr;
    MatchdayView* m_matchday = nullptr;
    TopScorersView* m_topScorers = nullptr;
    ResultStatsView* m_resultStats = nullptr;
    HeadToHeadView* m_headToHead = nullptr;
    PlayerCareerView* m_playerCareer = nullptr;
    AllTimeView* m_allTime = nullptr;
    SeasonView* m_season = nullptr;
    ClubPathView* m_clubPath = nullptr;
    RecordsView* m_records = nullptr;
};
