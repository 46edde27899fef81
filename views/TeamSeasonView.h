// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DropDown;
class ListBox;
class Picker;
class PictureBox;
class QGroupBox;
class WindowState;

// Tab "Partidos de Equipos": a club's matches and totals in one season.
class TeamSeasonView : public QWidget {
    Q_OBJECT
public:
    TeamSeasonView(WindowState& state, QWidget* parent = nullptr);

    // The club picked as if the user had clicked it in the pick list.
    void pickClub(const QString& club);
    // Entry from the season table: the club selected in the pick list, then the season shown.
    void showFromStandings(const QString& club, const QString& season);

Q_SIGNALS:
    // A matchday number was clicked: show that matchday of the season.
    void matchdayRequested(const QString& season, const QString& matchday);

private:
    // The five column lists of one half of the season.
    struct HalfLists {
        ListBox* LstJorn = nullptr;
        ListBox* LstLocal = nullptr;
        ListBox* LstGcasa = nullptr;
        ListBox* LstGfuera = nullptr;
        ListBox* LstVisitante = nullptr;
    };

    void buildPicker();
    void buildClubInfo();
    HalfLists buildHalf(QGroupBox* frame, char half);
    void buildTotals();

    void onClubPicked();
    void onSeasonPicked();
    void onOk();
    void showSeason(const QString& club, bool loadPictures);
    void clearMatchLists();

    WindowState& m_state;

    Picker* m_picker = nullptr; // TxtEquipo, CmdOK, LstEscoge
    DropDown* Combo2 = nullptr;
    ListBox* LstNombre = nullptr;
    ListBox* LstEstadio = nullptr;
    PictureBox* ImgEscudo = nullptr;
    PictureBox* ImgCampo = nullptr;
    HalfLists m_vuelta1;
    HalfLists m_vuelta2;
    ListBox* LstEstad2 = nullptr;
};
