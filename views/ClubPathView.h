// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ClubRecords.h"

#include <QStringList>
#include <QWidget>
#include <future>
#include <optional>
#include <vector>

class Chart;
class ListBox;
class Picker;
class WindowState;

// Tab "Trayectoria": a club's final position in every season and its points and goals, on two
// charts, and its records, each opening its matchday on a click.
class ClubPathView : public QWidget {
    Q_OBJECT
public:
    ClubPathView(WindowState& state, QWidget* parent = nullptr);

Q_SIGNALS:
    void matchdayRequested(const QString& season, const QString& matchday);

private:
    // Where a record row leads: its first and its last match.
    struct RowPlaces {
        QString firstSeason;
        int firstMatchday = 0;
        QString lastSeason;
        int lastMatchday = 0;
    };
    // A club's records as the lists' rows: each list's texts, and where each row leads.
    struct RecordRows {
        std::vector<QStringList> columns;
        std::vector<RowPlaces> places;
    };

    void buildPicker();
    void buildCharts();
    void buildRecords();

    void onClubPicked();
    void onOk();
    void onRecordClicked(ListBox* list);

    void showEvent(QShowEvent* event) override;

    void rehearseCharts();
    void layOutRecordsAhead();
    void layOutCandidatesAhead();
    void drawCharts(const QString& club);
    void showRecords(const QString& club);
    QString clubKey(const QString& club) const;
    void takeClubRecords();
    RecordRows recordRows(const ClubRecords& records) const;
    void clear();

    WindowState& m_state;
    // Every club's records, by key, taken over at the first pick.
    std::optional<QHash<QString, ClubRecords>> m_clubRecords;
    // The same, from the league's matches read on a thread of their own from when the tab is
    // first shown.
    std::future<QHash<QString, ClubRecords>> m_reading;
    std::vector<RowPlaces> m_places;
    bool m_candidatesAhead = false; // their layouts ahead are due at the next pass

    Picker* m_picker = nullptr;
    Chart* ChtTrayectoria = nullptr;
    Chart* ChtPuntosGoles = nullptr;
    std::vector<ListBox*> m_records;
};
