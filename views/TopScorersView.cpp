#include "views/TopScorersView.h"

#include "core/ClubKey.h"
#include "core/PickerSearch.h"
#include "core/ScorerColumns.h"
#include "core/ScorerTally.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/TypeAheadPicker.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <string>

namespace {

// The column pairs of the result frame, in twips.
constexpr int pairLeft = 120;
constexpr int pairStep = 3840;
constexpr int namesWidth = 3060;
constexpr int goalsWidth = 700;
constexpr int headerTop = 300;
constexpr int listTop = 560;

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
    buildControls();

    m_picker = new TypeAheadPicker(TxtEquipo4, LstEscoge2, [this](const QString& typed) {
        return PickerSearch::clubs(m_state.Equipos, typed);
    });
    connect(CmdOK2, &QPushButton::clicked, this, &TopScorersView::resetPicker);
    connect(LstEscoge2, &ListBox::clicked, this, &TopScorersView::pickClub);
    connect(CmbTemp4, &DropDown::clicked, this, &TopScorersView::listSeason);
    connect(CmdTodo4, &QPushButton::clicked, this, &TopScorersView::listHistory);
    connect(CmdTodoAño, &QPushButton::clicked, this, &TopScorersView::listLeagueSeason);
}

void TopScorersView::buildControls() {
    FraGoleador1 = Controls::frame(this, "FraGoleador1", QStringLiteral("Elije Equipo y Temporada"),
                                   120, 120, 3900, 9500);
    TxtEquipo4 = Controls::textBox(FraGoleador1, "TxtEquipo4", QString(), 120, 360, 2900, 345);
    CmdOK2 = Controls::button(FraGoleador1, "CmdOK2", QStringLiteral("Ok"), 3100, 360, 680, 345);
    LstEscoge2 = Controls::list(FraGoleador1, "LstEscoge2", 120, 800, 3660, 6240, false);
    CmbTemp4 = Controls::dropDown(FraGoleador1, "CmbTemp4", QStringLiteral("CmbTemp4"), 120, 7260,
                                  1800, 345);
    CmdTodo4 = Controls::button(FraGoleador1, "CmdTodo4", QStringLiteral("TODO EL EQUIPO"), 120,
                                7860, 3660, 420);
    CmdTodoAño = Controls::button(FraGoleador1, "CmdTodoAño", QStringLiteral("TODO EL AÑO"), 120,
                                  8460, 3660, 420);

    FraGoleadores = Controls::frame(this, "FraGoleadores", QStringLiteral("Goleadores"), 4140, 120,
                                    15560, 9500);
    for (int pair = 0; pair < ScorerColumns::pairCount; ++pair) {
        const int left = pairLeft + pair * pairStep;
        const auto [namesName, goalsName] = pairNames[pair];
        Controls::label(FraGoleadores, (std::string(namesName) + "Header").c_str(),
                        QStringLiteral("Jugador"), left, headerTop, namesWidth, 240);
        Controls::label(FraGoleadores, (std::string(goalsName) + "Header").c_str(),
                        QStringLiteral("Goles"), left + namesWidth, headerTop, goalsWidth, 240);
        m_pairs[pair].names =
            Controls::list(FraGoleadores, namesName, left, listTop, namesWidth, 0);
        m_pairs[pair].goals =
            Controls::list(FraGoleadores, goalsName, left + namesWidth, listTop, goalsWidth, 0);
        // Tall enough for the pair's rows in the real font, no more.
        const int listHeight =
            Twips::fromPixels(ScorerColumns::rowsPerPair * m_pairs[pair].names->rowHeight() +
                              2 * m_pairs[pair].names->frameWidth() + 1);
        for (ListBox* list : {m_pairs[pair].names, m_pairs[pair].goals})
            Twips::setHeight(list, listHeight);
        ColumnTable::link({m_pairs[pair].names, m_pairs[pair].goals});
    }
}

void TopScorersView::showFromMatchday(const QString& club, const QString& season) {
    LstEscoge2->clear();
    LstEscoge2->addItem(club);
    LstEscoge2->selectItem(0);
    CmbTemp4->setText(season);
    listSeason();
}

void TopScorersView::resetPicker() {
    m_state.TextoBusqueda2.clear();
    m_picker->reset();
    CmbTemp4->clear();
    clearScorers();
}

void TopScorersView::pickClub() {
    m_state.TextoBusqueda = LstEscoge2->text();
    CmbTemp4->clearList();
    RecordSet& seasons = m_state.RsTemporad;
    const Condition rows = LeagueConditions::standingsOfClub(m_state.TextoBusqueda);
    for (bool found = seasons.findFirst(rows); found; found = seasons.findNext(rows)) {
        if (!seasons.field(u"puesto").toText().isEmpty())
            CmbTemp4->addItem(seasons.field(u"temporada").toText());
    }
    CmbTemp4->setText(CmbTemp4->itemText(0));
    listSeason();
}

std::optional<int> TopScorersView::chooseClub() {
    m_state.EquipoElegido = LstEscoge2->text();
    return clubKeyOf(m_state.Equipos, m_state.EquipoElegido);
}

void TopScorersView::listSeason() {
    const std::optional<int> key = chooseClub();
    const QString season = CmbTemp4->text();
    const QString caption = QStringLiteral("Goleadores de ") + m_state.EquipoElegido +
                            QStringLiteral(" el año ") + season;
    showScorers(caption, key ? std::optional(LeagueConditions::goalsOfClubInSeason(*key, season))
                             : std::nullopt);
}

void TopScorersView::listHistory() {
    const BusyCursor busy;
    const std::optional<int> key = chooseClub();
    const QString caption = QStringLiteral("Goleadores de ") + m_state.EquipoElegido +
                            QStringLiteral(" en toda su Historia. ");
    showScorers(caption, key ? std::optional(LeagueConditions::goalsOfClub(*key)) : std::nullopt);
}

void TopScorersView::listLeagueSeason() {
    const BusyCursor busy;
    const QString season = CmbTemp4->text();
    showScorers(QStringLiteral("Goleadores de la Liga el año ") + season,
                LeagueConditions::goalsOfSeason(season));
}

void TopScorersView::showScorers(const QString& caption, const std::optional<Condition>& rows) {
    clearScorers();
    FraGoleadores->setTitle(caption);
    if (!rows)
        return;
    const std::vector<Scorer> ranked = ScorerTally::ofGoalRows(m_state.RsJugador, *rows).ranked();
    const int listed = std::min(static_cast<int>(ranked.size()), ScorerColumns::listedRows);
    for (int row = 0; row < listed; ++row) {
        const ColumnPair& pair = m_pairs[ScorerColumns::pairOfRow(row)];
        pair.names->addItem(ranked[row].name);
        pair.goals->addItem(QString::number(ranked[row].goals));
    }
}

void TopScorersView::clearScorers() {
    for (const ColumnPair& pair : m_pairs) {
        pair.names->clear();
        pair.goals->clear();
    }
}
