// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordMatch.h"
#include "core/SeasonMatch.h"

#include <QStringList>
#include <QWidget>
#include <future>
#include <optional>
#include <utility>
#include <vector>

class ListBox;
class QPushButton;
class RecordSet;
class WindowState;

// Tab "Récords": the league's all-time scorers, its seasons by goals, its widest wins and its
// highest-scoring matches, shown on "Ver"; a match clicked opens its matchday.
class RecordsView : public QWidget {
    Q_OBJECT
public:
    RecordsView(WindowState& state, QWidget* parent = nullptr);

Q_SIGNALS:
    void matchdayRequested(const QString& season, const QString& matchday);

private:
    // The lists of a table of matches and the matches they show, row by row.
    struct MatchTable {
        std::vector<ListBox*> lists;
        std::vector<RecordMatch> matches;
    };

    // The league's records, the scorers and seasons as their lists' columns: counted once and
    // kept, as the league does not change while the window is open.
    struct Records {
        std::vector<QStringList> scorers;
        std::vector<QStringList> seasons;
        std::vector<RecordMatch> wins;
        std::vector<RecordMatch> highest;
    };

    MatchTable buildMatches(const char* frameName, const QString& caption, int left, int width,
                            const char* suffix);
    void onShow();
    void showEvent(QShowEvent* event) override;
    void layOutAhead();
    // Whether the records are counted; takes them over once they are.
    bool counted();
    // Takes the counted records over, waiting for them if need be, and makes their columns.
    void takeRecords();
    // Each list with the texts "Ver" shows in it.
    std::vector<std::pair<ListBox*, QStringList>> columns() const;
    static Records countRecords(RecordSet& RsJugador, RecordSet& RsPartidos);
    void onMatchClicked(const MatchTable& table, ListBox* list);

    WindowState& m_state;
    QPushButton* CmdVer12 = nullptr;
    std::vector<ListBox*> m_scorers;
    std::vector<ListBox*> m_seasons;
    MatchTable m_wins;
    MatchTable m_highest;
    std::optional<Records> m_records;
    std::vector<std::pair<ListBox*, QStringList>> m_columns; // made once, from m_records
    std::future<Records> m_counting;                         // begun when the tab is built
    bool m_laidOutAhead = false;
};
