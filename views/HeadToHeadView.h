#pragma once

#include <QWidget>
#include <array>

class ListBox;
class QGroupBox;
class QPushButton;
class TextBox;
class TypeAheadPicker;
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

    void pickHome();
    void pickAway();
    void runWhenBothPicked();
    void generate();
    void invert();
    void resetHome();
    void resetAway();
    void disableRuns();
    void showFixture(const QString& home, const QString& away);

    WindowState& m_state;

    QGroupBox* Frame2 = nullptr;
    TextBox* TxtEquipo7 = nullptr;
    ListBox* LstEscoge5 = nullptr;
    QPushButton* CmdOK5 = nullptr;
    TextBox* TxtEquipo8 = nullptr;
    ListBox* LstEscoge6 = nullptr;
    QPushButton* CmdOK6 = nullptr;
    QPushButton* CmdGenerar = nullptr;
    QPushButton* CmdInvertir = nullptr;
    TypeAheadPicker* m_homePicker = nullptr;
    TypeAheadPicker* m_awayPicker = nullptr;

    QGroupBox* Frame3 = nullptr;
    std::array<MeetingGroup, 4> m_groups{};
    ListBox* LstEstad6 = nullptr;
    ListBox* LstEstad62 = nullptr;
};
