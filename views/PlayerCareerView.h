// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class ListBox;
class Picker;
class PictureBox;
class QGroupBox;
class TextBox;
class WindowState;

// Tab "Jugadores": every goal row of one player.
class PlayerCareerView : public QWidget {
    Q_OBJECT
public:
    PlayerCareerView(WindowState& state, QWidget* parent = nullptr);

    // The player picked as if the user had clicked him in the pick list.
    void pickPlayer(const QString& player);

private:
    // One column group of goal rows: season, matchday, goals.
    using GoalGroup = std::array<ListBox*, 3>;

    void buildPicker();
    void buildGoals();

    void onPlayerPicked();
    void onOk();
    void placeSummary(int rows);
    void showPhoto(const QString& player);
    void clearGoalLists();

    WindowState& m_state;

    QGroupBox* Frame6 = nullptr;
    Picker* m_picker = nullptr; // TxtJug7, CmdOk7, LstJug7

    QGroupBox* Frame7 = nullptr;
    std::array<GoalGroup, 5> m_groups{};
    ListBox* LstNJug = nullptr;
    ListBox* LstAJug = nullptr;
    TextBox* Text4 = nullptr;
    PictureBox* ImgFotoJug7 = nullptr;
};
