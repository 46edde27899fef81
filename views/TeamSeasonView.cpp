#include "views/TeamSeasonView.h"

#include "core/FirstHalfSize.h"
#include "core/GoalText.h"
#include "core/Lookups.h"
#include "core/MatchKey.h"
#include "core/PickerSearch.h"
#include "core/SeasonNumber.h"
#include "core/SeasonTotals.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/PictureFiles.h"
#include "ui/TextBox.h"
#include "ui/TypeAheadPicker.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <iterator>

namespace {

// Layout in twips. A half of the season holds up to 23 rows without scrolling (the longest
// half of the league's formats has 22 matches).
constexpr int margin = 120;
constexpr int headerTop = 300;
constexpr int headerHeight = 240;
constexpr int boxHeight = 330;
constexpr int halfWidth = 6800;
constexpr int halfHeight = 5600;
constexpr int halfListTop = headerTop + headerHeight + 20;
constexpr int halfListHeight = 4860;
constexpr int bottomTop = 5750;

} // namespace

TeamSeasonView::TeamSeasonView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPicker();
    buildClubInfo();
    ImgCampo = Controls::picture(this, "ImgCampo", true, 0, bottomTop, 5300, 3950);
    m_vuelta1 = buildHalf(Controls::frame(this, "FraVuelta1", QStringLiteral("Primera Vuelta"),
                                          6000, 0, halfWidth, halfHeight),
                          '1');
    m_vuelta2 = buildHalf(Controls::frame(this, "FraVuelta2", QStringLiteral("Segunda Vuelta"),
                                          12900, 0, halfWidth, halfHeight),
                          '2');
    buildTotals();
}

void TeamSeasonView::buildPicker() {
    QGroupBox* FraElegir = Controls::frame(
        this, "FraElegir", QStringLiteral("Elije Equipo y Temporada"), 0, 0, 5900, 3450);
    TxtEquipo = Controls::textBox(FraElegir, "TxtEquipo", QString(), margin, 330, 3900, boxHeight);
    CmdOK = Controls::button(FraElegir, "CmdOK", QStringLiteral("Ok"), 4150, 330, 800, boxHeight);
    LstEscoge = Controls::list(FraElegir, "LstEscoge", margin, 780, 3900, 2550, false);
    Combo2 = Controls::dropDown(FraElegir, "Combo2", QStringLiteral("Combo2"), 4150, 780, 1600,
                                boxHeight);

    m_picker = new TypeAheadPicker(TxtEquipo, LstEscoge, [this](const QString& typed) {
        return PickerSearch::clubs(m_state.Equipos, typed);
    });
    connect(LstEscoge, &ListBox::clicked, this, &TeamSeasonView::clubPicked);
    connect(Combo2, &DropDown::clicked, this, &TeamSeasonView::seasonPicked);
    connect(CmdOK, &QPushButton::clicked, this, &TeamSeasonView::okPressed);
}

void TeamSeasonView::buildClubInfo() {
    QGroupBox* FraInfo = Controls::frame(this, "FraInfo", QStringLiteral("Información del Club"), 0,
                                         3550, 5900, 2050);
    Controls::label(FraInfo, "LblNombre", QStringLiteral("Nombre completo"), margin, headerTop,
                    4200, headerHeight);
    LstNombre = Controls::list(FraInfo, "LstNombre", margin, 540, 4200, 300);
    Controls::label(FraInfo, "LblEstadio", QStringLiteral("Estadio"), margin, 960, 4200,
                    headerHeight);
    LstEstadio = Controls::list(FraInfo, "LstEstadio", margin, 1200, 4200, 300);
    ImgEscudo = Controls::picture(FraInfo, "ImgEscudo", true, 4450, headerTop, 1330, 1630);
}

TeamSeasonView::HalfLists TeamSeasonView::buildHalf(QGroupBox* frame, char half) {
    // One column: its list and, unless it shares the one before it, its header.
    struct ColumnSpec {
        const char* list;
        const char* header;
        const char* caption;
        int left;
        int width;
        int headerWidth;
    };
    // "Marcador" stands over both goal columns.
    constexpr ColumnSpec columns[] = {
        {"LstJorn", "LblJorn", "Jorn", margin, 500, 500},
        {"LstLocal", "LblLocal", "Local", 620, 2650, 2650},
        {"LstGcasa", "LblMarcador", "Marcador", 3270, 450, 900},
        {"LstGfuera", nullptr, nullptr, 3720, 450, 0},
        {"LstVisitante", "LblVisitante", "Visitante", 4170, 2510, 2510},
    };
    const auto named = [half](const char* base) {
        return QByteArray(base) + half;
    };
    ListBox* lists[std::size(columns)];
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        const ColumnSpec& column = columns[i];
        if (column.header) {
            QLabel* header = Controls::label(frame, named(column.header).constData(),
                                             QString::fromUtf8(column.caption), column.left,
                                             headerTop, column.headerWidth, headerHeight);
            if (column.headerWidth != column.width)
                header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
        lists[i] = Controls::list(frame, named(column.list).constData(), column.left, halfListTop,
                                  column.width, halfListHeight);
    }
    const HalfLists halfLists{lists[0], lists[1], lists[2], lists[3], lists[4]};
    ColumnTable::link({std::begin(lists), std::end(lists)});
    connect(halfLists.LstJorn, &ListBox::clicked, this, [this, list = halfLists.LstJorn] {
        Q_EMIT matchdayRequested(Combo2->text(), list->text());
    });
    return halfLists;
}

void TeamSeasonView::buildTotals() {
    QGroupBox* Fraestadisticas = Controls::frame(
        this, "Fraestadisticas", QStringLiteral("Estadísticas"), 6000, bottomTop, 3900, 1750);
    // Each line is a label, a tab and a number: the labels all end before the second tab stop,
    // so the numbers stand in one column.
    LstEstad2 = Controls::list(Fraestadisticas, "LstEstad2", 150, 330, 3600, 1290);
}

void TeamSeasonView::showFromStandings(const QString& club, const QString& season) {
    LstEscoge->clear();
    LstEscoge->addItem(club);
    LstEscoge->selectItem(0);
    Combo2->clearList();
    Combo2->setText(season);
    seasonPicked();
}

void TeamSeasonView::clubPicked() {
    const BusyCursor busy;
    const QString club = LstEscoge->text();
    m_state.TextoBusqueda = club;

    Combo2->clear();
    RecordSet& seasons = m_state.RsTemporad;
    const Condition ofClub = LeagueConditions::standingsOfClub(club);
    for (bool found = seasons.findFirst(ofClub); found; found = seasons.findNext(ofClub)) {
        // A row without a position is not a season the club can be shown in.
        if (!seasons.field(u"puesto").toText().isEmpty())
            Combo2->addItem(seasons.field(u"temporada").toText());
    }
    Combo2->setText(Combo2->itemText(0));

    clearMatchLists();
    LstNombre->clear();
    LstEstadio->clear();
    LstEstad2->clear();
    showSeason(true);
}

void TeamSeasonView::seasonPicked() {
    const BusyCursor busy;
    m_state.TextoBusqueda = LstEscoge->text();
    clearMatchLists();
    LstNombre->clear();
    LstEstadio->clear();
    showSeason(false);
}

void TeamSeasonView::showSeason(bool loadPictures) {
    const QString club = LstEscoge->text();
    m_state.EquipoElegido = club;

    SeasonTotals totals;
    RecordSet& clubs = m_state.Equipos;
    // With no club selected (the list refilled by new typing) nothing is shown: the search
    // finds no row, and the club shown before must not stay in the pictures either.
    if (!clubs.findFirst(LeagueConditions::clubNamed(club))) {
        ImgEscudo->clearPicture();
        ImgCampo->clearPicture();
    } else {
        const int clubKey = static_cast<int>(clubs.field(u"clave").toNumber());
        const QString stadium = clubs.field(u"estadio").toText();
        LstNombre->addItem(clubs.field(u"completo").toText());
        LstEstadio->addItem(stadium);
        if (loadPictures) {
            PictureFiles::showBmp(ImgEscudo, m_state.folder, clubs.field(u"nombre").toText());
            PictureFiles::showJpg(ImgCampo, m_state.folder, stadium);
        }

        const QString season = seasonNumberText(Combo2->text());
        const int firstHalf = firstHalfSize(season);
        RecordSet& matches = m_state.RsPartidos;
        const Condition ofSeason = LeagueConditions::matchesOfClubInSeason(clubKey, season);
        for (bool found = matches.findFirst(ofSeason); found; found = matches.findNext(ofSeason)) {
            const QString partido = matches.field(u"partido").toText();
            const int homeKey = MatchKey::homeKey(partido);
            const Value casa = matches.field(u"casa");
            const Value fuera = matches.field(u"fuera");
            const HalfLists& half = totals.played() < firstHalf ? m_vuelta1 : m_vuelta2;
            half.LstJorn->addItem(MatchKey::matchday(partido));
            half.LstLocal->addItem(NombredeEquipo(clubs, homeKey));
            half.LstGcasa->addItem(GoalText::withSignPlace(casa));
            half.LstGfuera->addItem(GoalText::plain(fuera));
            half.LstVisitante->addItem(NombredeEquipo(clubs, MatchKey::awayKey(partido)));
            totals.addMatch(homeKey == clubKey, casa, fuera);
        }
    }
    LstEstad2->clear();
    LstEstad2->addItems(totals.lines());
}

void TeamSeasonView::okPressed() {
    m_state.TextoBusqueda.clear();
    m_picker->reset();
    clearMatchLists();
    LstNombre->clear();
    LstEstadio->clear();
    LstEstad2->clear();
    ImgEscudo->clearPicture();
    ImgCampo->clearPicture();
    Combo2->clear();
}

void TeamSeasonView::clearMatchLists() {
    for (const HalfLists* half : {&m_vuelta1, &m_vuelta2}) {
        for (ListBox* list :
             {half->LstJorn, half->LstLocal, half->LstGcasa, half->LstGfuera, half->LstVisitante})
            list->clear();
    }
}
