// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class DropDown;
class ListBox;
class Picker;
class PictureBox;
class QLabel;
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
    // One column group of the club panel: the season and what the club did in it.
    struct ClubGroup {
        ListBox* season = nullptr;
        ListBox* incidence = nullptr;
    };

    void buildClubPanel();
    void buildSeasonPanel();

    void onSeasonPicked();
    void onClubPicked();
    void onOk();
    void clearClubLists();

    WindowState& m_state;

    // Season table
    DropDown* CmbTemp1 = nullptr;
    QLabel* LblTemporada = nullptr;
    ListBox* LstPuesto = nullptr;
    ListBox* LstEquipo = nullptr;
    ListBox* LstPuntos = nullptr;
    ListBox* LstGF = nullptr;
    ListBox* LstGC = nullptr;
    ListBox* LstIncidencia = nullptr;
    PictureBox* Imgcampeon = nullptr;

    // Club panel: List4/List5, List6/List7, List8/List9
    Picker* m_picker = nullptr; // TxtEquipo5, CmdOK3, LstEscoge3
    PictureBox* ImgCampeon2 = nullptr;
    std::array<ClubGroup, 3> m_clubGroups;
};
