// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class Condition;
class DropDown;
class ListBox;
class Picker;
class QGroupBox;
class QPushButton;
class WindowState;

// Tab "Pichichis": a club's scorers of a season or of its whole history.
class TopScorersView : public QWidget {
    Q_OBJECT
public:
    TopScorersView(WindowState& state, QWidget* parent = nullptr);

    // Entry from the matchday view: the club picked, then the season listed.
    void showFromMatchday(const QString& club, const QString& season);

private:
    void buildControls();
    void onOk();
    void onClubPicked();
    void onSeasonPicked();
    void onWholeHistory();
    void onWholeSeason();
    // EquipoElegido <- the club selected in the pick list; returned with its key, none when
    // the name is no club.
    std::pair<QString, std::optional<int>> chooseClub();
    // Replaces the listing: the caption, then the best scorers of the rows in the four pairs
    // (no rows: empty lists).
    void showScorers(const QString& caption, const std::optional<Condition>& rows);
    void clearScorers();

    WindowState& m_state;

    QGroupBox* FraGoleador1 = nullptr;
    Picker* m_picker = nullptr; // TxtEquipo4, CmdOK2, LstEscoge2
    DropDown* CmbTemp4 = nullptr;
    QPushButton* CmdTodo4 = nullptr;
    QPushButton* CmdTodoAño = nullptr;

    QGroupBox* FraGoleadores = nullptr;
    struct ColumnPair {
        ListBox* names = nullptr;
        ListBox* goals = nullptr;
    };
    std::array<ColumnPair, 4> m_pairs; // LstJug41/LstGol41 to LstJug44/LstGol44
};
