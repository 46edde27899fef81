// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class ListBox;
class Picker;
class QGroupBox;
class QPushButton;
class WindowState;

// Tab "Historia de un Partido": every meeting of a home club with an away club.
class HeadToHeadView : public QWidget {
    Q_OBJECT
public:
    HeadToHeadView(WindowState& state, QWidget* parent = nullptr);

private:
    // One column group of the listing: season, matchday, home goals, away goals.
    using MeetingGroup = std::array<ListBox*, 4>;

    void buildPickers();
    void buildResult();

    void onHomePicked();
    void onAwayPicked();
    void onGenerate();
    void onInvert();
    void onHomeOk();
    void onAwayOk();
    void runWhenBothPicked();
    void disableRuns();
    void showFixture(const QString& home, const QString& away);

    WindowState& m_state;
    // Marks of this view: a home club picked, an away club picked, the last run found a
    // meeting.
    int LocalElegido = 0;
    int VisitanteElegido = 0;
    int HayPartidos = 0;

    QGroupBox* Frame2 = nullptr;
    Picker* m_home = nullptr; // TxtEquipo7, CmdOK5, LstEscoge5
    Picker* m_away = nullptr; // TxtEquipo8, CmdOK6, LstEscoge6
    QPushButton* CmdGenerar = nullptr;
    QPushButton* CmdInvertir = nullptr;

    QGroupBox* Frame3 = nullptr;
    std::array<MeetingGroup, 4> m_groups{};
    ListBox* LstEstad6 = nullptr;
    ListBox* LstEstad62 = nullptr;
};
