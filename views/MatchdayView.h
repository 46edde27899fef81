// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DropDown;
class ListBox;
class PictureBox;
class QGroupBox;
class QPushButton;
class TextBox;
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
    void buildControls();
    void onSeasonPicked();
    // The matchday box and the "Ok" beside it show the matchday chosen.
    void onMatchdayPicked();
    void onSidePicked(ListBox* side);
    void onPlayerPicked();

    WindowState& m_state;

    QGroupBox* FraPart1 = nullptr;
    DropDown* CmbTemp3 = nullptr;
    DropDown* CmbJorn3 = nullptr;
    QPushButton* cmdjornada = nullptr;
    ListBox* LstLocal3 = nullptr;
    ListBox* LstGlocal = nullptr;
    ListBox* LstGvisitante = nullptr;
    ListBox* LstVisitante3 = nullptr;

    QGroupBox* Frapart2 = nullptr;
    TextBox* TxtEquipo2 = nullptr;
    ListBox* LstJugador = nullptr;
    ListBox* LstGoljug = nullptr;

    QGroupBox* Frame4 = nullptr;
    ListBox* LstPlantilla3 = nullptr;
    ListBox* LstTotGol3 = nullptr;

    QGroupBox* Frame5 = nullptr;
    ListBox* LstJugTemp3 = nullptr;
    ListBox* LstJugEquipo3 = nullptr;
    ListBox* LstJugGol3 = nullptr;
    PictureBox* ImgFotoJug3 = nullptr;
};
