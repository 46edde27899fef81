// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class Condition;
class DropDown;
class ListBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Picker;
class ScoreTable;
class TextBox;
class WindowState;

// Tab "Estadísticas de Resultados": results counted by score, for a club in one season or in
// its whole history, or for every match of a season.
class ResultStatsView : public QWidget {
    Q_OBJECT
public:
    ResultStatsView(WindowState& state, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Mode { Club, League };

    void buildPicker();
    void buildTable();
    void buildTotals();
    // Puts each column list under its number of Label17 and sizes the table to 13 rows,
    // whatever the font.
    void layoutTable();

    void onClubPicked();
    void onSeasonPicked();
    void onWholeHistory();
    void onWholeSeason();
    void onOk();

    // The club's matches that the filter for its key finds; none for a name no club bears.
    ScoreTable countClub(const QString& name, const std::function<Condition(int key)>& filter);
    void showTable(Mode mode, const ScoreTable& table);

    WindowState& m_state;

    QGroupBox* Fraestad1 = nullptr;
    Picker* m_picker = nullptr; // TxtEquipo6, CmdOK4, LstEscoge4
    DropDown* CmbTemp5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* CmdTodo = nullptr;

    QGroupBox* Fraestad2 = nullptr;
    QLabel* Label26 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label17 = nullptr;
    ListBox* LstGolfavor = nullptr;
    std::array<ListBox*, 13> m_columns{}; // Lst0 to Lst12

    TextBox* TxtGan5 = nullptr;
    TextBox* TxtEmp5 = nullptr;
    TextBox* TxtPer5 = nullptr;
    TextBox* Text1 = nullptr;
    TextBox* Text2 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* TxtGF5 = nullptr;
    TextBox* TxtGC5 = nullptr;
    std::array<std::vector<QWidget*>, 5> m_totalsRows; // label, number box, share box
};
