// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SeasonMatch.h"
#include "core/SeasonPositions.h"
#include "core/Standings.h"

#include <QWidget>
#include <functional>
#include <vector>

class Chart;
class DropDown;
class ListBox;
class QLabel;
class TextGrid;
class WindowState;

// Tab "Temporada": a season's table after any matchday (whole, home or away) beside that
// matchday's results, checked at the last matchday against the stored positions; the
// season's results grid; and a chart of the clubs' positions after every matchday.
class SeasonView : public QWidget {
    Q_OBJECT
public:
    SeasonView(WindowState& state, QWidget* parent = nullptr);

Q_SIGNALS:
    // A cell of the grid was clicked: show its match's matchday.
    void matchdayRequested(const QString& season, const QString& matchday);

private:
    void buildPicker();
    void buildTable();
    void buildResults();
    void buildGrid();
    void buildChart();

    void showEvent(QShowEvent* event) override;
    void layOutNext();
    std::vector<std::function<void()>> rehearsal();
    void rehearseGrid(const std::vector<SeasonMatch>& matches, Qt::Orientation header);
    void rehearseChart(const QString& season, const std::vector<SeasonMatch>& matches);
    void rehearseLists();

    void onSeasonPicked();
    void onMatchdayPicked();
    void onClubClicked();
    void onGridClicked(int row, int column);

    void showTable();
    // The table as standings() counts it, taken from those kept for the season where it is one.
    std::vector<StandingsRow> tableAfter(const StandingsOptions& options) const;
    void showResults();
    void fillGrid(const std::vector<SeasonMatch>& matches);
    void fillChartClubs();
    // The chart of the clubs checked in LstClubesGrafico.
    void drawChart();
    // The positions of the clubs whose names `drawn` takes, after each matchday.
    void drawPositions(const SeasonPositions& positions,
                       const std::function<bool(const QString&)>& drawn);
    int matchday() const;
    QString clubName(const QString& key) const;

    WindowState& m_state;
    std::vector<SeasonMatch> m_matches;
    std::vector<int> m_matchdays;
    bool m_complete = false;                         // the season's results
    std::vector<std::vector<StandingsRow>> m_tables; // the whole table after each matchday
    int m_tablesSeason = 0;                          // whose points per win they count
    SeasonPositions m_positions;
    QStringList m_gridClubs;
    QStringList m_gridNames; // as the grid shows them

    DropDown* CmbTemporada = nullptr;
    DropDown* CmbJornada = nullptr;
    DropDown* CmbCampo = nullptr;
    QLabel* LblComprobacion = nullptr;
    std::vector<ListBox*> m_table;
    ListBox* LstPuesto = nullptr;
    ListBox* LstEquipo = nullptr;
    ListBox* LstGuardado = nullptr;
    std::vector<ListBox*> m_results;
    TextGrid* GrdResultados = nullptr;
    Chart* ChtPuestos = nullptr;
    ListBox* LstClubesGrafico = nullptr;

    // The texts the lists and the grid may show, laid out ahead, a group of them to a pass, once
    // the tab is first shown.
    bool m_layingOutAhead = false;
    std::vector<std::function<void()>> m_ahead;
};
