// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class ColumnHeader;
class ListBox;
class QGroupBox;
class QPushButton;
class WindowState;

// Tab "Varios": the all-time table, shown on "Ver" in two halves side by side.
class AllTimeView : public QWidget {
    Q_OBJECT
public:
    AllTimeView(WindowState& state, QWidget* parent = nullptr);

private:
    // The six column lists of one half: puesto, equipo, puntos, gf, gc, temporadas.
    using Columns = std::array<ListBox*, 6>;

    // One half's header and lists from `left`; the header is named `header`.
    Columns buildHalf(int left, const char* header, const QString& caption,
                      const char* const (&names)[6]);
    void onShow();

    WindowState& m_state;
    QGroupBox* Frame8 = nullptr;
    QPushButton* Command2 = nullptr;
    Columns m_left{};
    Columns m_right{};
};
