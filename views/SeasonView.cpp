// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SeasonView.h"

#include "core/LeagueSeasons.h"
#include "core/ResultsGrid.h"
#include "core/SeasonMatches.h"
#include "core/SeasonPositions.h"
#include "core/Standings.h"
#include "core/StoredStandings.h"
#include "core/WindowState.h"
#include "ui/BusyCursor.h"
#include "ui/Chart.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/HeadedColumns.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/TableExport.h"
#include "ui/TextGrid.h"
#include "ui/Twips.h"

#include <QChart>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

using namespace Layout;

namespace {

// Layout in twips. The table holds 22 clubs without scrolling, with a few pixels to spare for
// a font a little taller; the grid scrolls.
constexpr int listTop = headerTop + headerHeight + headerGap;
constexpr int pickerHeight = 850;
constexpr int tableTop = pickerHeight + 50;
constexpr int tableHeight = 5420;
constexpr int listHeight = tableHeight - listTop - 120;
constexpr int gridTop = tableTop + tableHeight + 50;
constexpr int gridHeight = pageHeight - gridTop;
constexpr int leftWidth = 13400;
constexpr int chartLeft = leftWidth + 100;
constexpr int chartWidth = pageWidth - chartLeft;

const QStringList venues = {QStringLiteral("Toda la tabla"), QStringLiteral("En casa"),
                            QStringLiteral("Fuera")};
constexpr int matchdayRole = Qt::UserRole;

// The numbers from `first` to `last`, as a list shows them.
QStringList numbers(int first, int last) {
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts.append(QString::number(number));
    return texts;
}

// A row of the results grid: its number, which its column shares, and its club.
QString rowHeaderText(qsizetype row, const QString& name) {
    return QString::number(row + 1) + u' ' + name;
}

// A cell of the results grid, never edited: its score, centred, its match's matchday, and as
// its tip the match written out, made only when asked for (a grid has hundreds of cells).
class ScoreItem : public QTableWidgetItem {
public:
    ScoreItem(QString scores, int matchday, const QStringList& names)
        : m_scores(std::move(scores))
        , m_matchday(matchday)
        , m_names(names) {}

    QVariant data(int role) const override {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_scores;
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignCenter);
        case matchdayRole:
            return m_matchday;
        case Qt::ToolTipRole:
            return QStringLiteral("%1 - %2, jornada %3")
                .arg(m_names.value(row()), m_names.value(column()))
                .arg(m_matchday);
        default:
            return QTableWidgetItem::data(role);
        }
    }

private:
    QString m_scores;
    int m_matchday;
    const QStringList& m_names; // the grid's clubs' names, kept by the view
};

// A column's header: the club's number, and its name as the tip. It stays from one season to
// the next, when only the name it reads may change.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(int column, const QStringList& names)
        : QTableWidgetItem(QString::number(column + 1))
        , m_column(column)
        , m_names(names) {}

    QVariant data(int role) const override {
        return role == Qt::ToolTipRole ? QVariant(m_names.value(m_column))
                                       : QTableWidgetItem::data(role);
    }

private:
    int m_column;
    const QStringList& m_names;
};

// The scores of two single digits and of a match not played: nearly every cell of a grid.
QStringList scores() {
    QStringList texts{QStringLiteral("-")};
    for (int home = 0; home < 10; ++home) {
        for (int away = 0; away < 10; ++away)
            texts.append(QStringLiteral("%1-%2").arg(home).arg(away));
    }
    return texts;
}

} // namespace

SeasonView::SeasonView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPicker();
    buildTable();
    buildResults();
    buildGrid();
    buildChart();
}

void SeasonView::buildPicker() {
    QGroupBox* FraElegirTemporada = Controls::frame(
        this, "FraElegirTemporada", QStringLiteral("Elige Temporada, Jornada y Campo"),
        {0, 0, 7300, pickerHeight});
    CmbTemporada = Controls::dropDown(FraElegirTemporada, "CmbTemporada", QString(),
                                      {margin, 380, 1300, boxHeight});
    CmbJornada = Controls::dropDown(FraElegirTemporada, "CmbJornada", QString(),
                                    {1540, 380, 900, boxHeight});
    CmbCampo = Controls::dropDown(FraElegirTemporada, "CmbCampo", venues.front(),
                                  {2560, 380, 1700, boxHeight});
    LblComprobacion = Controls::label(FraElegirTemporada, "LblComprobacion", QString(),
                                      {4400, 380, 2800, boxHeight});
    for (const QString& season : leagueSeasons())
        CmbTemporada->addItem(season);
    for (const QString& venue : venues)
        CmbCampo->addItem(venue);

    connect(CmbTemporada, &DropDown::clicked, this, &SeasonView::onSeasonPicked);
    connect(CmbJornada, &DropDown::clicked, this, &SeasonView::onMatchdayPicked);
    connect(CmbCampo, &DropDown::clicked, this, &SeasonView::showTable);
}

void SeasonView::buildTable() {
    QGroupBox* FraTabla = Controls::frame(this, "FraTabla", QStringLiteral("Clasificación"),
                                          {0, tableTop, 7300, tableHeight});
    m_table = HeadedColumns::make(FraTabla, margin, headerTop, listHeight,
                                  {{"LstPuesto10", QStringLiteral("Pos"), 450},
                                   {"LstEquipo10", QStringLiteral("Equipo"), 2145},
                                   {"LstJugados10", QStringLiteral("PJ"), 450},
                                   {"LstGanados10", QStringLiteral("G"), 450},
                                   {"LstEmpatados10", QStringLiteral("E"), 450},
                                   {"LstPerdidos10", QStringLiteral("P"), 450},
                                   {"LstGF10", QStringLiteral("GF"), 500},
                                   {"LstGC10", QStringLiteral("GC"), 500},
                                   {"LstDG10", QStringLiteral("DG"), 500},
                                   {"LstPuntos10", QStringLiteral("Pts"), 500},
                                   {"LstGuardado10", QStringLiteral("Final"), 650}});
    LstPuesto = m_table.front();
    LstEquipo = m_table[1];
    LstGuardado = m_table.back();
    connect(LstEquipo, &ListBox::clicked, this, &SeasonView::onClubClicked);
}

void SeasonView::buildResults() {
    QGroupBox* FraJornada =
        Controls::frame(this, "FraJornada", QStringLiteral("Resultados de la Jornada"),
                        {7400, 0, leftWidth - 7400, tableTop + tableHeight});
    m_results =
        HeadedColumns::make(FraJornada, margin, headerTop, tableTop + tableHeight - listTop - 120,
                            {{"LstLocal10", QStringLiteral("Local"), 2400},
                             {"LstGlocal10", QStringLiteral("GL"), 450},
                             {"LstGvisitante10", QStringLiteral("GV"), 450},
                             {"LstVisitante10", QStringLiteral("Visitante"), 2400}});
}

void SeasonView::buildGrid() {
    QGroupBox* FraCuadro =
        Controls::frame(this, "FraCuadro", QStringLiteral("Resultados de la Temporada"),
                        {0, gridTop, leftWidth, gridHeight});
    GrdResultados = new TextGrid(FraCuadro);
    GrdResultados->setObjectName(QStringLiteral("GrdResultados"));
    Twips::place(GrdResultados,
                 {margin, headerTop, leftWidth - 2 * margin, gridHeight - headerTop - 100});
    GrdResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdResultados->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdResultados->setWordWrap(false);
    QPalette palette = GrdResultados->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    GrdResultados->setPalette(palette);
    GrdResultados->horizontalHeader()->setMinimumSectionSize(24);
    GrdResultados->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GrdResultados->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    GrdResultados->setToolTip(
        QStringLiteral("Local en las filas, visitante en las columnas (por su número)"));
    connect(GrdResultados, &QTableWidget::cellClicked, this, &SeasonView::onGridClicked);

    TableExport::attach({GrdResultados}, [this] {
        TableText::Rows rows;
        QStringList header{QStringLiteral("Local")};
        for (const QString& club : m_gridClubs)
            header.append(clubName(club));
        rows.append(header);
        for (int row = 0; row < GrdResultados->rowCount(); ++row) {
            QStringList cells{clubName(m_gridClubs[row])};
            for (int column = 0; column < GrdResultados->columnCount(); ++column) {
                const QTableWidgetItem* item = GrdResultados->item(row, column);
                cells.append(item ? item->text() : QString());
            }
            rows.append(cells);
        }
        return rows;
    });
}

void SeasonView::buildChart() {
    QGroupBox* FraGrafico =
        Controls::frame(this, "FraGrafico", QStringLiteral("Puesto tras cada Jornada"),
                        {chartLeft, 0, chartWidth, pageHeight});
    ChtPuestos = new Chart(FraGrafico);
    ChtPuestos->setObjectName(QStringLiteral("ChtPuestos"));
    // Below the lines: beside them, long club names would leave the chart narrow and cut.
    ChtPuestos->chart()->legend()->setAlignment(Qt::AlignBottom);
    Twips::place(ChtPuestos, {margin, headerTop, chartWidth - 2 * margin, 6500});
    Controls::label(FraGrafico, "LblClubesGrafico", QStringLiteral("Clubes en el gráfico"),
                    {margin, 6900, chartWidth - 2 * margin, headerHeight});
    LstClubesGrafico = Controls::list(
        FraGrafico, "LstClubesGrafico",
        {margin, 7160, chartWidth - 2 * margin, pageHeight - 7160 - margin}, ListColour::Plain);
    LstClubesGrafico->setCheckable(true);
    connect(LstClubesGrafico, &ListBox::checkedChanged, this, &SeasonView::drawChart);
}

void SeasonView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_layingOutAhead)
        return;
    m_layingOutAhead = true;
    // Laying out a text the first time is much of what a list's first paint costs: the names
    // and numbers any season can show are laid out while the user looks at the tab, so that
    // the first season picked paints from kept layouts as every later one does.
    const QStringList names = m_state.clubNames.values();
    const QStringList positions = numbers(1, 40);
    const QStringList matches = numbers(0, 60);
    const QStringList goals = numbers(0, 150);
    const auto keep = [](std::vector<std::pair<ListBox*, QStringList>> lists) {
        return [lists = std::move(lists)] {
            for (const auto& [list, texts] : lists)
                list->keepLayouts(texts);
        };
    };
    m_ahead = {[this] { GrdResultados->keepLayouts(scores(), Qt::AlignHCenter); },
               keep({{LstEquipo, names},
                     {m_results[0], names},
                     {m_results[3], names},
                     {LstClubesGrafico, names},
                     {m_results[1], numbers(0, 20)},
                     {m_results[2], numbers(0, 20)}}),
               keep({{LstPuesto, positions},
                     {m_table[2], matches},
                     {m_table[3], matches},
                     {m_table[4], matches},
                     {m_table[5], matches},
                     {LstGuardado, positions}}),
               [this, positions] {
                   // The positions of the rows that differ from the stored table, in bold.
                   for (ListBox* list : {LstPuesto, LstGuardado})
                       list->keepLayouts(positions, true);
               },
               keep({{m_table[6], goals},
                     {m_table[7], goals},
                     {m_table[8], numbers(-150, 150)},
                     {m_table[9], goals}})};
    std::vector<std::function<void()>> rehearsed = rehearsal();
    m_ahead.insert(m_ahead.begin(), rehearsed.begin(), rehearsed.end());
    // Last, a season at a pass: its grid's row names measured, each a number and a club and so
    // mostly the season's own; and the cells of a season played in phases laid out, texts of
    // two scores or more, which no single score lays out.
    for (int i = 0; i < CmbTemporada->count(); ++i) {
        m_ahead.insert(m_ahead.begin(), [this, season = CmbTemporada->itemText(i)] {
            const ResultsGrid grid(seasonMatches(m_state.RsPartidos, season), m_state.clubNames);
            QStringList rows;
            for (const QString& club : grid.clubs())
                rows.append(rowHeaderText(rows.size(), clubName(club)));
            GrdResultados->keepHeaderSizes(Qt::Vertical, rows);
            GrdResultados->keepLayouts(grid.multiMatchTexts(), Qt::AlignHCenter);
        });
    }
    QTimer::singleShot(0, this, &SeasonView::layOutNext);
}

std::vector<std::function<void()>> SeasonView::rehearsal() {
    // A rehearsal, after the texts: the latest season's grid filled and laid out, its headers'
    // sections painted where nothing shows, a header at a pass, and emptied again at once, so
    // that the first season picked finds the sections measured and the pictures of those it
    // shares made; then its chart drawn and put back empty, so that the first pick finds the
    // axes' labels and titles and the champion's line made; last, its lists painted where
    // nothing shows. A season picked first is left as it is.
    const QString season = CmbTemporada->itemText(CmbTemporada->count() - 1);
    auto matches = std::make_shared<std::vector<SeasonMatch>>();
    std::vector<std::function<void()>> passes = {[this, season, matches] {
        *matches = seasonMatches(m_state.RsPartidos, season);
    }};
    for (const Qt::Orientation header : {Qt::Horizontal, Qt::Vertical})
        passes.emplace_back([this, matches, header] { rehearseGrid(*matches, header); });
    passes.emplace_back([this, season, matches] { rehearseChart(season, *matches); });
    passes.emplace_back([this] { rehearseLists(); });
    // Taken from the back.
    std::reverse(passes.begin(), passes.end());
    return passes;
}

void SeasonView::rehearseGrid(const std::vector<SeasonMatch>& matches, Qt::Orientation header) {
    if (matches.empty() || GrdResultados->rowCount() > 0)
        return;
    GrdResultados->rehearse([&] { fillGrid(matches); }, header);
    m_gridClubs.clear();
    m_gridNames.clear();
}

void SeasonView::rehearseChart(const QString& season, const std::vector<SeasonMatch>& matches) {
    if (matches.empty())
        return;
    // The season's chart as its pick draws it: the champion's line.
    const std::vector<int> days = seasonMatchdays(matches);
    const std::vector<std::vector<StandingsRow>> tables = standingsAfterEach(
        matches, days, {season.toInt(), 0, StandingsVenue::Whole}, m_state.clubNames);
    const SeasonPositions positions = seasonPositions(days, tables);
    const QString champion = tables.back().empty() ? QString() : clubName(tables.back()[0].club);
    ChtPuestos->rehearse(
        [&] { drawPositions(positions, [&](const QString& name) { return name == champion; }); });
}

void SeasonView::rehearseLists() {
    // The chart's club list with every club, one ticked, for the places of their check boxes;
    // the table's and the matchday's columns with two rows, for their items' backgrounds.
    LstClubesGrafico->rehearse(m_state.clubNames.values(), 0);
    const QStringList rows = numbers(1, 2);
    for (const std::vector<ListBox*>* columns : {&m_table, &m_results}) {
        for (ListBox* list : *columns)
            list->rehearse(rows);
    }
}

void SeasonView::layOutNext() {
    if (m_ahead.empty())
        return;
    const std::function<void()> pass = std::move(m_ahead.back());
    m_ahead.pop_back();
    pass();
    if (!m_ahead.empty())
        QTimer::singleShot(0, this, &SeasonView::layOutNext);
}

void SeasonView::onSeasonPicked() {
    const BusyCursor busy;
    m_matches = seasonMatches(m_state.RsPartidos, CmbTemporada->text());
    m_matchdays = seasonMatchdays(m_matches);
    // Taken once for the season, not again for each matchday picked.
    m_complete = resultsComplete(m_matches);
    QStringList days;
    days.reserve(static_cast<qsizetype>(m_matchdays.size()));
    for (const int day : m_matchdays)
        days.append(QString::number(day));
    CmbJornada->setItems(days);
    CmbJornada->setText(days.value(days.size() - 1));
    // Counted once for the season: the chart redraws from them as clubs are ticked, and the
    // whole table after each matchday is one of them.
    m_tablesSeason = CmbTemporada->text().toInt();
    m_tables = standingsAfterEach(m_matches, m_matchdays,
                                  {m_tablesSeason, 0, StandingsVenue::Whole}, m_state.clubNames);
    m_positions = seasonPositions(m_matchdays, m_tables);
    showTable();
    showResults();
    fillGrid(m_matches);
    fillChartClubs();
}

void SeasonView::onMatchdayPicked() {
    const BusyCursor busy;
    showTable();
    showResults();
}

void SeasonView::onClubClicked() {
    const QString name = LstEquipo->text();
    for (int i = 0; i < LstClubesGrafico->count(); ++i) {
        if (LstClubesGrafico->itemText(i) == name)
            LstClubesGrafico->setChecked(i, true);
    }
}

void SeasonView::onGridClicked(int row, int column) {
    const QTableWidgetItem* item = GrdResultados->item(row, column);
    if (!item || !item->data(matchdayRole).isValid())
        return;
    Q_EMIT matchdayRequested(CmbTemporada->text(),
                             QString::number(item->data(matchdayRole).toInt()));
}

int SeasonView::matchday() const {
    bool ok = false;
    const int day = CmbJornada->text().toInt(&ok);
    return ok ? day : 0;
}

QString SeasonView::clubName(const QString& key) const {
    return m_state.clubNames.value(key, key);
}

void SeasonView::showTable() {
    LblComprobacion->clear();
    if (m_matches.empty()) {
        for (ListBox* list : m_table)
            list->clear();
        return;
    }
    StandingsOptions options;
    options.season = CmbTemporada->text().toInt();
    options.lastMatchday = matchday();
    options.venue = static_cast<StandingsVenue>(std::max(0, CmbCampo->findText(CmbCampo->text())));
    const std::vector<StandingsRow> table = tableAfter(options);
    // Each list filled in one insertion, with its rows all there.
    std::vector<QStringList> columns(m_table.size());
    for (const StandingsRow& row : table) {
        const QStringList items = {QString::number(row.position),
                                   clubName(row.club),
                                   QString::number(row.played),
                                   QString::number(row.won),
                                   QString::number(row.drawn),
                                   QString::number(row.lost),
                                   QString::number(row.goalsFor),
                                   QString::number(row.goalsAgainst),
                                   QString::number(row.difference()),
                                   QString::number(row.points),
                                   QString()};
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].append(items[static_cast<qsizetype>(i)]);
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_table[i]->setItems(columns[i]);

    // At the last matchday the whole table is the season's final one: held against the stored
    // positions, a row that differs shows the stored position, marked.
    const bool last = !m_matchdays.empty() && options.lastMatchday == m_matchdays.back();
    if (!last || options.venue != StandingsVenue::Whole)
        return;
    const std::vector<PositionCheck> checks =
        checkStoredPositions(table, m_state.clubNames,
                             storedPositions(m_state.RsTemporad, CmbTemporada->text()), m_complete);
    int differing = 0;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (!checks[i].differs)
            continue;
        ++differing;
        const int row = static_cast<int>(i);
        LstGuardado->setItemText(row, checks[i].storedPosition
                                          ? QString::number(*checks[i].storedPosition)
                                          : QStringLiteral("—"));
        for (ListBox* list : {LstPuesto, LstGuardado})
            list->setItemFlagged(row);
    }
    if (!m_complete)
        LblComprobacion->setText(QStringLiteral("Resultados incompletos: sin comparar"));
    else if (differing == 0)
        LblComprobacion->setText(QStringLiteral("Igual a la clasificación guardada"));
    else
        LblComprobacion->setText(
            QStringLiteral("%1 puestos difieren de los guardados (en rojo)").arg(differing));
}

std::vector<StandingsRow> SeasonView::tableAfter(const StandingsOptions& options) const {
    if (options.venue == StandingsVenue::Whole && options.season == m_tablesSeason) {
        const auto day =
            std::lower_bound(m_matchdays.begin(), m_matchdays.end(), options.lastMatchday);
        if (day != m_matchdays.end() && *day == options.lastMatchday)
            return m_tables[static_cast<std::size_t>(day - m_matchdays.begin())];
    }
    return standings(m_matches, options, m_state.clubNames);
}

void SeasonView::showResults() {
    const int day = matchday();
    std::vector<QStringList> columns(m_results.size());
    for (const SeasonMatch& match : m_matches) {
        if (match.matchday != day)
            continue;
        columns[0].append(clubName(match.home));
        columns[1].append(match.homeGoals ? QString::number(*match.homeGoals) : QString());
        columns[2].append(match.awayGoals ? QString::number(*match.awayGoals) : QString());
        columns[3].append(clubName(match.away));
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_results[i]->setItems(columns[i]);
}

void SeasonView::fillGrid(const std::vector<SeasonMatch>& matches) {
    const ResultsGrid grid(matches, m_state.clubNames);
    m_gridClubs = grid.clubs();
    const int size = static_cast<int>(m_gridClubs.size());
    m_gridNames.clear();
    for (const QString& club : m_gridClubs)
        m_gridNames.append(clubName(club));
    GrdResultados->refill(size, size, [&](int home, int away) -> QTableWidgetItem* {
        const std::vector<SeasonMatch>& cell = grid.cell(home, away);
        if (cell.empty())
            return nullptr;
        return new ScoreItem(grid.cellText(home, away), cell.front().matchday, m_gridNames);
    });
    // The headers' items are kept, and changed where another season's clubs differ.
    for (int i = 0; i < size; ++i) {
        const QString rowName = rowHeaderText(i, m_gridNames[i]);
        QTableWidgetItem* row = GrdResultados->verticalHeaderItem(i);
        if (!row)
            GrdResultados->setVerticalHeaderItem(i, new QTableWidgetItem(rowName));
        else if (row->text() != rowName)
            row->setText(rowName);
        if (!GrdResultados->horizontalHeaderItem(i))
            GrdResultados->setHorizontalHeaderItem(i, new NumberItem(i, m_gridNames));
    }
    GrdResultados->fitColumns();
    // Laid out now rather than on the next pass of the event loop, so that the grid is painted
    // once, with everything else, not a second time after it.
    GrdResultados->doItemsLayout();
}

void SeasonView::fillChartClubs() {
    const QSignalBlocker quiet(LstClubesGrafico);
    // The champion is drawn from the start; a club clicked in the table joins it.
    const QString champion = LstEquipo->count() > 0 ? LstEquipo->itemText(0) : QString();
    // The grid's clubs, by the names the grid has just taken for them.
    LstClubesGrafico->setItems(m_gridNames);
    LstClubesGrafico->setChecked(static_cast<int>(m_gridNames.indexOf(champion)), true);
    drawChart();
}

void SeasonView::drawChart() {
    drawPositions(m_positions, [this](const QString& name) {
        return LstClubesGrafico->isChecked(
            static_cast<int>(LstClubesGrafico->items().indexOf(name)));
    });
}

void SeasonView::drawPositions(const SeasonPositions& positions,
                               const std::function<bool(const QString&)>& drawn) {
    const int clubs = std::max(2, static_cast<int>(positions.clubs.size()));
    const int days = positions.matchdays.empty() ? 2 : std::max(2, positions.matchdays.back());
    ChtPuestos->reset(QString(), {QStringLiteral("Jornada"), 1, static_cast<double>(days)},
                      {QStringLiteral("Puesto"), 1, static_cast<double>(clubs), true, 0.5});
    for (const SeasonPositions::Club& club : positions.clubs) {
        const QString name = clubName(club.club);
        if (!drawn(name))
            continue;
        std::vector<QPointF> points;
        for (std::size_t i = 0; i < positions.matchdays.size(); ++i)
            points.emplace_back(positions.matchdays[i], club.positions[i]);
        ChtPuestos->addLine(name, points);
    }
}
