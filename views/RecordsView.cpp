// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RecordsView.h"

#include "core/LeagueRecords.h"
#include "core/MatchText.h"
#include "core/SeasonMatches.h"
#include "core/WindowState.h"
#include "data/OwnThread.h"
#include "ui/BusyCursor.h"
#include "ui/Controls.h"
#include "ui/HeadedColumns.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>

using namespace Layout;

namespace {

// Layout in twips: four tables side by side under the button.
constexpr int framesTop = 560;
constexpr int frameHeight = pageHeight - framesTop;
constexpr int listHeight = frameHeight - headerTop - 400;
constexpr int scorersWidth = 4300;
constexpr int seasonsWidth = 3300;
constexpr int matchesWidth = 6050;
constexpr int frameGap = 50;
// The widest wins and the highest-scoring matches: enough to see past the first ties.
constexpr int matchCount = 50;
// The lists of the scorers' table and of the seasons' table.
constexpr std::size_t scorerColumns = 3;
constexpr std::size_t seasonColumns = 4;
// How often a tab shown before its records are counted looks whether they are.
constexpr int countPollMs = 50;

} // namespace

RecordsView::RecordsView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    CmdVer12 = Controls::button(this, "CmdVer12", QStringLiteral("Ver"), {margin, 60, 1100, 400});
    connect(CmdVer12, &QPushButton::clicked, this, &RecordsView::onShow);

    QGroupBox* FraGoleadores12 =
        Controls::frame(this, "FraGoleadores12", QStringLiteral("Máximos Goleadores de la Liga"),
                        {0, framesTop, scorersWidth, frameHeight});
    m_scorers = HeadedColumns::make(FraGoleadores12, margin, headerTop, listHeight,
                                    {{"LstPuesto12", QStringLiteral("Pos"), 500},
                                     {"LstJugador12", QStringLiteral("Jugador"), 2900},
                                     {"LstGoles12", QStringLiteral("Goles"), 650}});

    int left = scorersWidth + frameGap;
    QGroupBox* FraTemporadas12 =
        Controls::frame(this, "FraTemporadas12", QStringLiteral("Temporadas por Goles"),
                        {left, framesTop, seasonsWidth, frameHeight});
    m_seasons = HeadedColumns::make(FraTemporadas12, margin, headerTop, listHeight,
                                    {{"LstTemporada12", QStringLiteral("Temp"), 800},
                                     {"LstGolesTemp12", QStringLiteral("Goles"), 700},
                                     {"LstPartidos12", QStringLiteral("Partidos"), 850},
                                     {"LstMedia12", QStringLiteral("Media"), 700}});
    left += seasonsWidth + frameGap;
    m_wins = buildMatches("FraVictorias12", QStringLiteral("Mayores Victorias"), left, matchesWidth,
                          "V12");
    left += matchesWidth + frameGap;
    m_highest = buildMatches("FraGoleadas12", QStringLiteral("Partidos con más Goles"), left,
                             matchesWidth, "G12");
    for (const MatchTable* table : {&m_wins, &m_highest}) {
        for (ListBox* list : table->lists)
            connect(list, &ListBox::clicked, this,
                    [this, table, list] { onMatchClicked(*table, list); });
    }
    // Counted on cursors of their own from the moment the tab is built, soon after start-up,
    // so that "Ver" has only the lists to fill; a "Ver" that comes sooner waits for the count.
    m_counting =
        onOwnThread([jugador = m_state.RsJugador, partidos = m_state.RsPartidos]() mutable {
            return countRecords(jugador, partidos);
        });
}

RecordsView::MatchTable RecordsView::buildMatches(const char* frameName, const QString& caption,
                                                  int left, int width, const char* suffix) {
    QGroupBox* frame =
        Controls::frame(this, frameName, caption, {left, framesTop, width, frameHeight});
    const QByteArray temp = QByteArray("LstTemp") + suffix;
    const QByteArray jorn = QByteArray("LstJorn") + suffix;
    const QByteArray match = QByteArray("LstPartido") + suffix;
    MatchTable table;
    table.lists = HeadedColumns::make(
        frame, margin, headerTop, listHeight,
        {{temp.constData(), QStringLiteral("Temp"), 600},
         {jorn.constData(), QStringLiteral("Jorn"), 540},
         {match.constData(), QStringLiteral("Partido"), width - 2 * margin - 1140}});
    return table;
}

void RecordsView::onShow() {
    const BusyCursor busy;
    if (!m_records)
        takeRecords();
    for (const auto& [list, texts] : m_columns)
        list->setItems(texts);
    m_wins.matches = m_records->wins;
    m_highest.matches = m_records->highest;
}

void RecordsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layOutAhead();
}

void RecordsView::layOutAhead() {
    // Laying out the texts and the lists' thousands of rows is most of what "Ver" costs the
    // first time: once counted, the texts "Ver" shows first are laid out, and the lists hold
    // every row laid out but unshown, while the user looks at the tab, after it is painted.
    if (m_laidOutAhead || !isVisible())
        return;
    if (!counted()) {
        // Shown before the count is done: looked at again soon, as long as the tab is shown.
        QTimer::singleShot(countPollMs, this, &RecordsView::layOutAhead);
        return;
    }
    m_laidOutAhead = true;
    QTimer::singleShot(0, this, [this] {
        for (const auto& [list, texts] : m_columns) {
            list->layOutAhead(texts);
            list->holdItems(texts);
        }
    });
}

bool RecordsView::counted() {
    if (!m_records && m_counting.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        takeRecords();
    return m_records.has_value();
}

void RecordsView::takeRecords() {
    m_records = m_counting.get();
    m_columns = columns();
}

std::vector<std::pair<ListBox*, QStringList>> RecordsView::columns() const {
    std::vector<std::pair<ListBox*, QStringList>> columns;
    for (std::size_t i = 0; i < m_scorers.size(); ++i)
        columns.emplace_back(m_scorers[i], m_records->scorers[i]);
    for (std::size_t i = 0; i < m_seasons.size(); ++i)
        columns.emplace_back(m_seasons[i], m_records->seasons[i]);
    for (const auto& [table, matches] :
         {std::pair(&m_wins, &m_records->wins), std::pair(&m_highest, &m_records->highest)}) {
        QStringList seasons;
        QStringList matchdays;
        QStringList texts;
        for (const RecordMatch& record : *matches) {
            seasons.append(record.season);
            matchdays.append(QString::number(record.match.matchday));
            texts.append(matchText(record.match, m_state.clubNames));
        }
        columns.emplace_back(table->lists[0], seasons);
        columns.emplace_back(table->lists[1], matchdays);
        columns.emplace_back(table->lists[2], texts);
    }
    return columns;
}

RecordsView::Records RecordsView::countRecords(RecordSet& RsJugador, RecordSet& RsPartidos) {
    Records records;
    // Every scorer of the league: thousands of rows.
    records.scorers.resize(scorerColumns);
    for (const Scorer& scorer : leagueTopScorers(RsJugador)) {
        records.scorers[0].append(QString::number(records.scorers[0].size() + 1));
        records.scorers[1].append(scorer.name);
        records.scorers[2].append(QString::number(scorer.goals));
    }
    const std::vector<MatchesOfSeason> league = leagueMatches(RsPartidos);
    records.seasons.resize(seasonColumns);
    for (const SeasonGoals& season : seasonsByGoals(league)) {
        records.seasons[0].append(season.season);
        records.seasons[1].append(QString::number(season.goals));
        records.seasons[2].append(QString::number(season.matches));
        records.seasons[3].append(
            season.matches > 0 ? QString::number(double(season.goals) / season.matches, 'f', 2)
                               : QString());
    }
    records.wins = biggestWins(league, matchCount);
    records.highest = highestScoringMatches(league, matchCount);
    return records;
}

void RecordsView::onMatchClicked(const MatchTable& table, ListBox* list) {
    const int row = list->currentRow();
    if (row < 0 || row >= static_cast<int>(table.matches.size()))
        return;
    const RecordMatch& record = table.matches[static_cast<std::size_t>(row)];
    Q_EMIT matchdayRequested(record.season, QString::number(record.match.matchday));
}
