// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TopScorersView.h"

#include "core/ClubKey.h"
#include "core/PickerSearch.h"
#include "core/PlacedSeasons.h"
#include "core/ScorerColumns.h"
#include "core/ScorerTally.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/FrameTitle.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Picker.h"
#include "ui/TableExport.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <string>

using namespace Layout;

namespace {

// The column pairs of the result frame, in twips.
constexpr int pairLeft = margin;
// Names and goals together take 3060 + 700 = 3760 twips, so a step of 3840 leaves a gap of 80
// between pairs. The fourth pair ends at margin + 3 * 3840 + 3760 = margin + 15280, which has to
// stay inside the 15560 wide result frame.
constexpr int pairStep = 3840;
constexpr int namesWidth = 3060;
constexpr int goalsWidth = 700;
constexpr int listTop = headerTop + headerHeight + headerGap;

// Indexed by pair number, names list first and goals list second. The header labels reuse these
// names with "Header" appended.
constexpr std::array<std::pair<const char*, const char*>, ScorerColumns::pairCount> pairNames{{
    {"LstJug41", "LstGol41"},
    {"LstJug42", "LstGol42"},
    {"LstJug43", "LstGol43"},
    {"LstJug44", "LstGol44"},
}};

} // namespace

TopScorersView::TopScorersView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    // Has to run before the connects below, since the control pointers are null until it has
    // created them.
    buildControls();

    connect(m_picker, &Picker::emptied, this, &TopScorersView::onOk);
    connect(m_picker, &Picker::picked, this, &TopScorersView::onClubPicked);
    connect(CmbTemp4, &DropDown::clicked, this, &TopScorersView::onSeasonPicked);
    connect(CmdTodo4, &QPushButton::clicked, this, &TopScorersView::onWholeHistory);
    connect(CmdTodoAño, &QPushButton::clicked, this, &TopScorersView::onWholeSeason);
}

void TopScorersView::buildControls() {
    FraGoleador1 = Controls::frame(this, "FraGoleador1", QStringLiteral("Elije Equipo y Temporada"),
                                   {margin, margin, 3900, 9500});
    // The lambda reads m_state.Equipos each time it is called, so m_state must outlive the picker.
    m_picker = new Picker(
        FraGoleador1, {"TxtEquipo4", "CmdOK2", "LstEscoge2"},
        {{margin, 360, 2900, largeBoxHeight},
         {3100, 360, 680, largeBoxHeight},
         {margin, 800, 3660, 6240}},
        [this](const QString& typed) { return PickerSearch::clubs(m_state.Equipos, typed); });
    CmbTemp4 = Controls::dropDown(FraGoleador1, "CmbTemp4", QStringLiteral("CmbTemp4"),
                                  {margin, 7260, 1800, largeBoxHeight});
    CmdTodo4 = Controls::button(FraGoleador1, "CmdTodo4", QStringLiteral("TODO EL EQUIPO"),
                                {margin, 7860, 3660, 420});
    CmdTodoAño = Controls::button(FraGoleador1, "CmdTodoAño", QStringLiteral("TODO EL AÑO"),
                                  {margin, 8460, 3660, 420});

    FraGoleadores = Controls::frame(this, "FraGoleadores", QStringLiteral("Goleadores"),
                                    {4140, margin, 15560, 9500});
    std::vector<std::vector<ListBox*>> groups;
    // pairCount also indexes m_pairs, which the class declares with a literal 4. Raising the
    // constant means enlarging that array and adding entries to pairNames.
    for (int pair = 0; pair < ScorerColumns::pairCount; ++pair) {
        const int left = pairLeft + pair * pairStep;
        const auto [namesName, goalsName] = pairNames[pair];
        Controls::label(FraGoleadores, (std::string(namesName) + "Header").c_str(),
                        QStringLiteral("Jugador"), {left, headerTop, namesWidth, headerHeight});
        Controls::label(FraGoleadores, (std::string(goalsName) + "Header").c_str(),
                        QStringLiteral("Goles"),
                        {left + namesWidth, headerTop, goalsWidth, headerHeight});
        // The height of 0 is a placeholder: the real one depends on the row height, which can only
        // be asked of a list that exists.
        m_pairs[pair].names =
            Controls::list(FraGoleadores, namesName, {left, listTop, namesWidth, 0});
        m_pairs[pair].goals =
            Controls::list(FraGoleadores, goalsName, {left + namesWidth, listTop, goalsWidth, 0});
        // Tall enough for the pair's rows in the real font, no more.
        const int listHeight =
            Twips::fromPixels(ScorerColumns::rowsPerPair * m_pairs[pair].names->rowHeight() +
                              2 * m_pairs[pair].names->frameWidth() + 1);
        // Both lists get the height measured on the names list, so a name and its goals end at the
        // same row.
        for (ListBox* list : {m_pairs[pair].names, m_pairs[pair].goals})
            Twips::setHeight(list, listHeight);
        groups.push_back({m_pairs[pair].names, m_pairs[pair].goals});
    }
    // Done after the loop because the linking and the export both need the complete set of pairs.
    ColumnTable::linkGroups(groups);
    TableExport::columns(groups, {QStringLiteral("Jugador"), QStringLiteral("Goles")});
}

// The club must be selected and the season text set before onSeasonPicked(), which reads both back
// from the controls.
void TopScorersView::showFromMatchday(const QString& club, const QString& season) {
    m_picker->showPicked(club);
    CmbTemp4->setText(season);
    onSeasonPicked();
}

void TopScorersView::onOk() {
    m_state.TextoBusqueda2.clear();
    CmbTemp4->clear();
    clearScorers();
}

void TopScorersView::onClubPicked() {
    const QString club = m_picker->pickedName();
    m_state.TextoBusqueda = club;
    CmbTemp4->clearList();
    // Refilled for each club, so the drop-down offers only the seasons placedSeasons() returns for
    // it. The first of them becomes the current text and is listed at once.
    for (const QString& season : placedSeasons(m_state.RsTemporad, club))
        CmbTemp4->addItem(season);
    CmbTemp4->setText(CmbTemp4->itemText(0));
    onSeasonPicked();
}

std::pair<QString, std::optional<int>> TopScorersView::chooseClub() {
    const QString club = m_picker->pickedName();
    m_state.EquipoElegido = club;
    // The key is looked up by name on each call. Callers must handle an empty optional before
    // using it.
    return {club, clubKeyOf(m_state.Equipos, club)};
}

void TopScorersView::onSeasonPicked() {
    const auto [club, key] = chooseClub();
    const QString season = CmbTemp4->text();
    const QString caption =
        QStringLiteral("Goleadores de ") + club + QStringLiteral(" el año ") + season;
    // A name without a key still gets its caption, but passes nullopt, so showScorers() shows
    // empty lists and no condition is built from a missing key.
    showScorers(caption, key ? std::optional(LeagueConditions::goalsOfClubInSeason(*key, season))
                             : std::nullopt);
}

void TopScorersView::onWholeHistory() {
    // Held until the function returns, so it covers both the tally and the filling of the lists.
    const BusyCursor busy;
    const auto [club, key] = chooseClub();
    const QString caption =
        QStringLiteral("Goleadores de ") + club + QStringLiteral(" en toda su Historia. ");
    showScorers(caption, key ? std::optional(LeagueConditions::goalsOfClub(*key)) : std::nullopt);
}

// Ignores the club: chooseClub() is not called, so EquipoElegido keeps its value and the rows are
// limited by season alone.
void TopScorersView::onWholeSeason() {
    const BusyCursor busy;
    const QString season = CmbTemp4->text();
    showScorers(QStringLiteral("Goleadores de la Liga el año ") + season,
                LeagueConditions::goalsOfSeason(season));
}

void TopScorersView::showScorers(const QString& caption, const std::optional<Condition>& rows) {
    FrameTitle::set(FraGoleadores, caption);
    std::vector<Scorer> ranked;
    if (rows)
        ranked = ScorerTally::ofGoalRows(m_state.RsJugador, *rows).ranked();
    // Each list filled in one go: an item added at a time is a row inserted into the view.
    std::array<QStringList, ScorerColumns::pairCount> names;
    std::array<QStringList, ScorerColumns::pairCount> goals;
    // Caps the ranking at what the columns hold; a shorter ranking is listed whole.
    const int listed = std::min(static_cast<int>(ranked.size()), ScorerColumns::listedRows);
    for (int row = 0; row < listed; ++row) {
        // Rows are visited in ranking order and each adds one entry to both lists of its pair, so
        // a name and its goals share the same index. pairOfRow() must stay below pairCount for
        // every listed row, as the arrays are not bounds-checked.
        const int pair = ScorerColumns::pairOfRow(row);
        names[pair].append(ranked[row].name);
        goals[pair].append(QString::number(ranked[row].goals));
    }
    // Runs over all pairs, including those that received no rows, so that a short ranking leaves
    // nothing of a longer previous one in the later columns.
    for (int pair = 0; pair < ScorerColumns::pairCount; ++pair) {
        m_pairs[pair].names->setItems(names[pair]);
        m_pairs[pair].goals->setItems(goals[pair]);
    }
}

// Empties the lists only; the frame title is set in showScorers().
void TopScorersView::clearScorers() {
    for (const ColumnPair& pair : m_pairs) {
        pair.names->clear();
        pair.goals->clear();
    }
}
