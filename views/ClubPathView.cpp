// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ClubPathView.h"

#include "core/ClubTrajectory.h"
#include "core/MatchText.h"
#include "core/PickerSearch.h"
#include "core/SeasonMatches.h"
#include "core/WindowState.h"
#include "data/OwnThread.h"
#include "ui/BusyCursor.h"
#include "ui/Chart.h"
#include "ui/Controls.h"
#include "ui/HeadedColumns.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Picker.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

using namespace Layout;

namespace {

// Layout in twips: the two charts one above the other, over the same seasons at the same
// places; the picker beside them, the records below.
constexpr int pickerWidth = 4400;
constexpr int chartsLeft = pickerWidth + 100;
constexpr int chartsWidth = pageWidth - chartsLeft;
constexpr int topHeight = 3700;
constexpr int pointsTop = topHeight + 80;
constexpr int pointsHeight = 3300;
constexpr int recordsTop = pointsTop + pointsHeight + 80;
constexpr int recordsHeight = pageHeight - recordsTop;

constexpr double gap = std::numeric_limits<double>::quiet_NaN();

// The league's first and last seasons, with a season's room at each end for the marks:
// one axis for both charts.
Chart::Axis seasonAxis() {
    return {QStringLiteral("Temporada"), 1929, 2003, false, 1};
}

// What the two charts draw of a club.
struct ClubPath {
    std::vector<QPointF> positions;
    std::vector<QPointF> titles;
    std::vector<QPointF> points;
    std::vector<QPointF> goalsFor;
    std::vector<QPointF> goalsAgainst;
    int worst = 2;
    int most = 10;
};

ClubPath clubPath(const std::vector<TrajectorySeason>& seasons) {
    ClubPath path;
    for (const TrajectorySeason& season : seasons) {
        path.worst = std::max(path.worst, season.position.value_or(0));
        path.most = std::max({path.most, season.points, season.goalsFor, season.goalsAgainst});
        const double year = season.season.toDouble();
        const bool in = season.position.has_value();
        path.positions.emplace_back(year, in ? *season.position : gap);
        if (season.champion())
            path.titles.emplace_back(year, 1);
        path.points.emplace_back(year, in ? season.points : gap);
        path.goalsFor.emplace_back(year, in ? season.goalsFor : gap);
        path.goalsAgainst.emplace_back(year, in ? season.goalsAgainst : gap);
    }
    return path;
}

void drawPositions(Chart& chart, const QString& club, const ClubPath& path) {
    // A position's room above the first, for the champion's marks.
    chart.reset(club, seasonAxis(),
                {QStringLiteral("Puesto"), 1, static_cast<double>(path.worst), true, 1});
    chart.addLine(QStringLiteral("Puesto"), path.positions);
    chart.addMarks(QStringLiteral("Campeón"), path.titles, QColor(0xD4, 0xA0, 0x17));
}

void drawPointsAndGoals(Chart& chart, const QString& club, const ClubPath& path) {
    chart.reset(club, seasonAxis(), {QString(), 0, static_cast<double>(path.most)});
    chart.addLine(QStringLiteral("Puntos"), path.points);
    chart.addLine(QStringLiteral("Goles a favor"), path.goalsFor);
    chart.addLine(QStringLiteral("Goles en contra"), path.goalsAgainst);
}

// The records, in the order of their rows: five matches, then three runs.
const QStringList& recordNames() {
    static const QStringList names = {
        QStringLiteral("Mayor victoria en casa"), QStringLiteral("Mayor victoria fuera"),
        QStringLiteral("Mayor derrota en casa"),  QStringLiteral("Mayor derrota fuera"),
        QStringLiteral("Partido con más goles"),  QStringLiteral("Racha de victorias"),
        QStringLiteral("Racha sin perder"),       QStringLiteral("Racha de derrotas")};
    return names;
}

QString runLengthText(int length) {
    return length == 1  ? QStringLiteral("1 partido")
           : length > 1 ? QStringLiteral("%1 partidos").arg(length)
                        : QString();
}

// Runs longer than this are laid out when first shown.
constexpr int longestRunAhead = 60;
// The most clubs left in the pick list whose records are laid out ahead: a few milliseconds.
constexpr int candidatesAhead = 3;

} // namespace

ClubPathView::ClubPathView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPicker();
    buildCharts();
    buildRecords();
    clear();
}

void ClubPathView::buildPicker() {
    constexpr int pickerHeight = pointsTop + pointsHeight;
    QGroupBox* FraElegirClub = Controls::frame(
        this, "FraElegirClub", QStringLiteral("Elige Equipo"), {0, 0, pickerWidth, pickerHeight});
    m_picker = new Picker(
        FraElegirClub, {"TxtEquipo11", "CmdOK11", "LstEscoge11"},
        {{margin, 330, 3300, boxHeight},
         {3540, 330, 700, boxHeight},
         {margin, 780, pickerWidth - 2 * margin, pickerHeight - 780 - 120}},
        [this](const QString& typed) { return PickerSearch::clubs(m_state.Equipos, typed); });
    connect(m_picker, &Picker::picked, this, &ClubPathView::onClubPicked);
    connect(m_picker, &Picker::emptied, this, &ClubPathView::onOk);
    // After the list is filled from what was typed, at the next pass of the event loop.
    connect(m_picker->box(), &QLineEdit::textEdited, this, [this] {
        if (!m_candidatesAhead) {
            m_candidatesAhead = true;
            QTimer::singleShot(0, this, &ClubPathView::layOutCandidatesAhead);
        }
    });
}

void ClubPathView::buildCharts() {
    QGroupBox* FraTrayectoria =
        Controls::frame(this, "FraTrayectoria", QStringLiteral("Puesto Final en cada Temporada"),
                        {chartsLeft, 0, chartsWidth, topHeight});
    ChtTrayectoria = new Chart(FraTrayectoria);
    ChtTrayectoria->setObjectName(QStringLiteral("ChtTrayectoria"));
    Twips::place(ChtTrayectoria,
                 {margin, headerTop, chartsWidth - 2 * margin, topHeight - headerTop - 100});

    QGroupBox* FraPuntosGoles =
        Controls::frame(this, "FraPuntosGoles", QStringLiteral("Puntos y Goles en cada Temporada"),
                        {chartsLeft, pointsTop, chartsWidth, pointsHeight});
    ChtPuntosGoles = new Chart(FraPuntosGoles);
    ChtPuntosGoles->setObjectName(QStringLiteral("ChtPuntosGoles"));
    Twips::place(ChtPuntosGoles,
                 {margin, headerTop, chartsWidth - 2 * margin, pointsHeight - headerTop - 100});
}

void ClubPathView::buildRecords() {
    constexpr int columnsWidth = 3000 + 6600 + 1300 + 1300;
    QGroupBox* FraRecordsClub =
        Controls::frame(this, "FraRecordsClub", QStringLiteral("Récords del Club"),
                        {0, recordsTop, columnsWidth + 2 * margin, recordsHeight});
    m_records =
        HeadedColumns::make(FraRecordsClub, margin, headerTop, recordsHeight - headerTop - 500,
                            {{"LstRecord11", QStringLiteral("Récord"), 3000},
                             {"LstDetalle11", QStringLiteral("Partido o racha"), 6600},
                             {"LstDesde11", QStringLiteral("Desde"), 1300},
                             {"LstHasta11", QStringLiteral("Hasta"), 1300}});
    for (ListBox* list : m_records)
        connect(list, &ListBox::clicked, this, [this, list] { onRecordClicked(list); });
}

void ClubPathView::onClubPicked() {
    const BusyCursor busy;
    const QString club = m_picker->pickedName();
    drawCharts(club);
    showRecords(club);
}

void ClubPathView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Reading every match of the league was most of a first pick, and walking them most of the
    // others: every club's records are found in one walk, on a cursor of its own, while the user
    // looks for a club; a pick that comes sooner waits for them.
    if (!m_reading.valid() && !m_clubRecords) {
        m_reading = onOwnThread([partidos = m_state.RsPartidos]() mutable {
            return leagueClubRecords(leagueMatches(partidos));
        });
        QTimer::singleShot(0, this, &ClubPathView::rehearseCharts);
    }
}

void ClubPathView::rehearseCharts() {
    if (m_state.clubNames.isEmpty())
        return;
    // A rehearsal, a chart at a pass of the event loop: each drawn for a club and put back
    // empty before anything is painted, so that the first pick finds their series, legends and
    // margins made. Any club will do; the one of the smallest key, to be the same each time.
    const QString club = m_state.clubNames.value(
        *std::min_element(m_state.clubNames.keyBegin(), m_state.clubNames.keyEnd()));
    const auto path =
        std::make_shared<const ClubPath>(clubPath(clubTrajectory(m_state.RsTemporad, club)));
    ChtTrayectoria->rehearse([&] { drawPositions(*ChtTrayectoria, club, *path); });
    QTimer::singleShot(0, this, [this, club, path] {
        ChtPuntosGoles->rehearse([&] { drawPointsAndGoals(*ChtPuntosGoles, club, *path); });
        QTimer::singleShot(0, this, &ClubPathView::layOutRecordsAhead);
    });
}

void ClubPathView::layOutRecordsAhead() {
    // The records' names and the lengths of runs, laid out ahead like the charts: the first
    // pick paints them from kept layouts.
    m_records[0]->keepLayouts(recordNames());
    QStringList lengths;
    for (int length = 1; length <= longestRunAhead; ++length)
        lengths.append(runLengthText(length));
    m_records[1]->keepLayouts(lengths);
}

void ClubPathView::onOk() {
    clear();
}

void ClubPathView::clear() {
    for (ListBox* list : m_records)
        list->setItems({});
    m_places.clear();
    for (Chart* chart : {ChtTrayectoria, ChtPuntosGoles})
        chart->reset(QString(), seasonAxis(), {QString(), 0, 1});
    Chart::lineUp({ChtTrayectoria, ChtPuntosGoles});
}

void ClubPathView::onRecordClicked(ListBox* list) {
    const int row = list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_places.size()))
        return;
    const RowPlaces& places = m_places[static_cast<std::size_t>(row)];
    // "Hasta" opens where the record ends; the rest where it starts.
    const bool last = list == m_records.back();
    const QString season = last ? places.lastSeason : places.firstSeason;
    const int matchday = last ? places.lastMatchday : places.firstMatchday;
    if (!season.isEmpty())
        Q_EMIT matchdayRequested(season, QString::number(matchday));
}

void ClubPathView::drawCharts(const QString& club) {
    const ClubPath path = clubPath(clubTrajectory(m_state.RsTemporad, club));
    drawPositions(*ChtTrayectoria, club, path);
    drawPointsAndGoals(*ChtPuntosGoles, club, path);
    Chart::lineUp({ChtTrayectoria, ChtPuntosGoles});
}

void ClubPathView::showRecords(const QString& club) {
    const QString key = clubKey(club);
    RecordRows rows;
    if (!key.isEmpty()) {
        takeClubRecords();
        rows = recordRows(m_clubRecords->value(key));
    }
    m_places = std::move(rows.places);
    // Each list filled in one insertion, with its rows all there.
    for (std::size_t i = 0; i < m_records.size(); ++i)
        m_records[i]->setItems(rows.columns.empty() ? QStringList() : rows.columns[i]);
}

QString ClubPathView::clubKey(const QString& club) const {
    QString key;
    for (auto it = m_state.clubNames.constBegin(); it != m_state.clubNames.constEnd(); ++it) {
        if (it.value() == club)
            key = it.key();
    }
    return key;
}

void ClubPathView::takeClubRecords() {
    if (m_reading.valid())
        m_clubRecords = m_reading.get();
    else if (!m_clubRecords)
        m_clubRecords = leagueClubRecords(leagueMatches(m_state.RsPartidos));
}

void ClubPathView::layOutCandidatesAhead() {
    m_candidatesAhead = false;
    // Typing narrows the pick list to the few clubs the user is about to pick from: their
    // records' texts, whose layouts were most of what a club's first pick cost beside the
    // charts, are laid out while the user looks, once the records are found.
    const ListBox* list = m_picker->list();
    if (list->count() == 0 || list->count() > candidatesAhead)
        return;
    if (!m_clubRecords) {
        if (!m_reading.valid() ||
            m_reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        takeClubRecords();
    }
    for (int row = 0; row < list->count(); ++row) {
        const QString key = clubKey(list->itemText(row));
        if (key.isEmpty())
            continue;
        const RecordRows rows = recordRows(m_clubRecords->value(key));
        for (std::size_t i = 0; i < m_records.size(); ++i)
            m_records[i]->keepLayouts(rows.columns[i]);
    }
}

ClubPathView::RecordRows ClubPathView::recordRows(const ClubRecords& records) const {
    RecordRows rows;
    rows.columns.resize(m_records.size());
    const auto addRow = [&](const QString& what, const QString& detail, RowPlaces places) {
        const QStringList items = {
            what, detail,
            places.firstSeason.isEmpty()
                ? QString()
                : seasonMatchdayText(places.firstSeason, places.firstMatchday),
            places.lastSeason.isEmpty()
                ? QString()
                : seasonMatchdayText(places.lastSeason, places.lastMatchday)};
        for (std::size_t i = 0; i < rows.columns.size(); ++i)
            rows.columns[i].append(items[static_cast<qsizetype>(i)]);
        rows.places.push_back(std::move(places));
    };
    const auto addMatch = [&](const QString& what, const std::optional<RecordMatch>& record) {
        if (!record) {
            addRow(what, QString(), {});
            return;
        }
        addRow(what, matchText(record->match, m_state.clubNames),
               {record->season, record->match.matchday, record->season, record->match.matchday});
    };
    const auto addRun = [&](const QString& what, const MatchRun& run) {
        addRow(what, runLengthText(run.length),
               {run.firstSeason, run.firstMatchday, run.lastSeason, run.lastMatchday});
    };
    const QStringList& names = recordNames();
    addMatch(names[0], records.biggestHomeWin);
    addMatch(names[1], records.biggestAwayWin);
    addMatch(names[2], records.biggestHomeDefeat);
    addMatch(names[3], records.biggestAwayDefeat);
    addMatch(names[4], records.highestScoring);
    addRun(names[5], records.wins);
    addRun(names[6], records.unbeaten);
    addRun(names[7], records.defeats);
    return rows;
}
