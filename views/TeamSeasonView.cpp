// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TeamSeasonView.h"

#include "core/ClubRecord.h"
#include "core/ClubSeasonMatches.h"
#include "core/PickerSearch.h"
#include "core/PlacedSeasons.h"
#include "core/WindowState.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Picker.h"
#include "ui/PictureBox.h"
#include "ui/PictureFiles.h"
#include "ui/TableExport.h"

#include <QGroupBox>
#include <QLabel>
#include <iterator>

using namespace Layout;

namespace {

// Layout in twips. A half of the season holds up to 23 rows without scrolling (the longest
// half of the league's formats has 22 matches).
constexpr int halfWidth = 6800;
constexpr int halfHeight = 5600;
constexpr int halfListTop = headerTop + headerHeight + headerGap;
constexpr int halfListHeight = 4860;
// The halves end at 5600, so the lower row starts 150 twips beneath them.
constexpr int bottomTop = 5750;

} // namespace

// The left column stacks the picker, the club's details and the stadium photo; the halves stand at
// 6000 and 12900, with the totals below the first. The two halves come from one builder, told
// apart by the digit that ends their widgets' names. No handler is called while building, so they
// may use widgets created later.
TeamSeasonView::TeamSeasonView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPicker();
    buildClubInfo();
    ImgCampo = Controls::picture(this, "ImgCampo", {0, bottomTop, 5300, 3950}, PictureFit::Stretch);
    m_vuelta1 = buildHalf(Controls::frame(this, "FraVuelta1", QStringLiteral("Primera Vuelta"),
                                          {6000, 0, halfWidth, halfHeight}),
                          '1');
    m_vuelta2 = buildHalf(Controls::frame(this, "FraVuelta2", QStringLiteral("Segunda Vuelta"),
                                          {12900, 0, halfWidth, halfHeight}),
                          '2');
    buildTotals();
}

void TeamSeasonView::buildPicker() {
    QGroupBox* FraElegir = Controls::frame(
        this, "FraElegir", QStringLiteral("Elije Equipo y Temporada"), {0, 0, 5900, 3450});
    m_picker = new Picker(
        FraElegir, {"TxtEquipo", "CmdOK", "LstEscoge"},
        {{margin, 330, 3900, boxHeight}, {4150, 330, 800, boxHeight}, {margin, 780, 3900, 2550}},
        [this](const QString& typed) { return PickerSearch::clubs(m_state.Equipos, typed); });
    Combo2 = Controls::dropDown(FraElegir, "Combo2", QStringLiteral("Combo2"),
                                {4150, 780, 1600, boxHeight});

    // Combo2 must exist before its signal is connected. The club and the season have separate
    // handlers because a new club also replaces the list of seasons, while a new season must leave
    // that list alone.
    connect(m_picker, &Picker::picked, this, &TeamSeasonView::onClubPicked);
    connect(m_picker, &Picker::emptied, this, &TeamSeasonView::onOk);
    connect(Combo2, &DropDown::clicked, this, &TeamSeasonView::onSeasonPicked);
}

// The name and the stadium are lists one line high; showSeason() adds at most one item to each,
// after its callers have emptied them.
void TeamSeasonView::buildClubInfo() {
    QGroupBox* FraInfo = Controls::frame(this, "FraInfo", QStringLiteral("Información del Club"),
                                         {0, 3550, 5900, 2050});
    Controls::label(FraInfo, "LblNombre", QStringLiteral("Nombre completo"),
                    {margin, headerTop, 4200, headerHeight});
    LstNombre = Controls::list(FraInfo, "LstNombre", {margin, 540, 4200, 300});
    Controls::label(FraInfo, "LblEstadio", QStringLiteral("Estadio"),
                    {margin, 960, 4200, headerHeight});
    LstEstadio = Controls::list(FraInfo, "LstEstadio", {margin, 1200, 4200, 300});
    TableExport::columns({{LstNombre, LstEstadio}},
                         {QStringLiteral("Nombre completo"), QStringLiteral("Estadio")});
    ImgEscudo =
        Controls::picture(FraInfo, "ImgEscudo", {4450, headerTop, 1330, 1630}, PictureFit::Stretch);
}

// Builds the five linked columns of one half inside the given frame and returns their pointers,
// which showSeason() fills and clearMatchLists() empties. The widgets belong to the view's frames,
// not to the returned struct.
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
    // Appends the half's digit, so "LstJorn" becomes "LstJorn1" or "LstJorn2". The result is a
    // temporary, and its constData() is valid only until the end of the statement that uses it.
    const auto named = [half](const char* base) {
        return QByteArray(base) + half;
    };
    ListBox* lists[std::size(columns)];
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        const ColumnSpec& column = columns[i];
        // LstGfuera has no header of its own: the one for LstGcasa is 900 wide, 450 + 450, and
        // covers both.
        if (column.header) {
            QLabel* header = Controls::label(
                frame, named(column.header).constData(), QString::fromUtf8(column.caption),
                {column.left, headerTop, column.headerWidth, headerHeight});
            // Only the shared header differs in width from its column, so only "Marcador" is
            // centred; the others keep the label's usual alignment.
            if (column.headerWidth != column.width)
                header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
        lists[i] = Controls::list(frame, named(column.list).constData(),
                                  {column.left, halfListTop, column.width, halfListHeight});
    }
    // The members are set by position, so the order of the columns above must match the order of
    // the fields in HalfLists.
    const HalfLists halfLists{lists[0], lists[1], lists[2], lists[3], lists[4]};
    ColumnTable::link({std::begin(lists), std::end(lists)});
    // The export names the two goal columns separately, since the shared "Marcador" header could
    // not tell them apart.
    TableExport::columns({{std::begin(lists), std::end(lists)}},
                         {QStringLiteral("Jorn"), QStringLiteral("Local"),
                          QStringLiteral("Goles local"), QStringLiteral("Goles visitante"),
                          QStringLiteral("Visitante")});
    // The list pointer is captured by value because halfLists is gone once this method returns.
    // Combo2 is read at the click, so the signal carries the season then shown.
    connect(halfLists.LstJorn, &ListBox::clicked, this, [this, list = halfLists.LstJorn] {
        Q_EMIT matchdayRequested(Combo2->text(), list->text());
    });
    return halfLists;
}

void TeamSeasonView::buildTotals() {
    QGroupBox* Fraestadisticas = Controls::frame(
        this, "Fraestadisticas", QStringLiteral("Estadísticas"), {6000, bottomTop, 3900, 1750});
    // Each line is a label, a tab and a number: the labels all end before the second tab stop,
    // so the numbers stand in one column.
    LstEstad2 = Controls::list(Fraestadisticas, "LstEstad2", {150, 330, 3600, 1290});
    TableExport::columns({{LstEstad2}}, {QStringLiteral("Estadísticas")});
}

// onClubPicked() takes the club from the picker and not from an argument, so the name has to be
// put there first.
void TeamSeasonView::pickClub(const QString& club) {
    m_picker->showPicked(club);
    onClubPicked();
}

// Sets the club and season by hand and then takes the season path. Going through onClubPicked()
// would refill Combo2 and replace the requested season with the first in its list.
void TeamSeasonView::showFromStandings(const QString& club, const QString& season) {
    m_picker->showPicked(club);
    Combo2->clearList();
    Combo2->setText(season);
    onSeasonPicked();
}

// Loads a newly chosen club and opens it at the first season that placedSeasons() returns. Combo2
// must be filled and set before showSeason(), which reads the season from its text.
void TeamSeasonView::onClubPicked() {
    const BusyCursor busy;
    const QString club = m_picker->pickedName();
    m_state.TextoBusqueda = club;

    Combo2->clear();
    for (const QString& season : placedSeasons(m_state.RsTemporad, club))
        Combo2->addItem(season);
    Combo2->setText(Combo2->itemText(0));

    clearMatchLists();
    LstNombre->clear();
    LstEstadio->clear();
    LstEstad2->clear();
    showSeason(club, true);
}

// Shows another season for the club in the picker. LstEstad2 is not cleared here because
// showSeason() does that before it writes the totals.
void TeamSeasonView::onSeasonPicked() {
    const BusyCursor busy;
    const QString club = m_picker->pickedName();
    m_state.TextoBusqueda = club;
    clearMatchLists();
    LstNombre->clear();
    LstEstadio->clear();
    showSeason(club, false);
}

// The common last step of both handlers. It appends to the match, name and stadium lists without
// clearing them, so the caller must have emptied them. The season comes from Combo2, and
// loadPictures matters only when the club is found: without a record both pictures are cleared
// either way.
void TeamSeasonView::showSeason(const QString& club, bool loadPictures) {
    m_state.EquipoElegido = club;

    // Stays empty when no club is found, so the totals at the end can be written in both cases
    // without a separate branch.
    ClubSeasonMatches season;
    // With no club selected (the list refilled by new typing) nothing is shown: the search
    // finds no row, and the club shown before must not stay in the pictures either.
    const std::optional<ClubRecord> record = clubRecord(m_state.Equipos, club);
    if (!record) {
        ImgEscudo->clearPicture();
        ImgCampo->clearPicture();
    } else {
        LstNombre->addItem(record->fullName);
        LstEstadio->addItem(record->stadium.toText());
        if (loadPictures) {
            // From here on the stored record's name and key are used, not the text that was
            // searched for.
            PictureFiles::showBmp(ImgEscudo, m_state.folder, record->name);
            // A club without a stadium has no photo of one.
            if (record->stadium.isNull())
                ImgCampo->clearPicture();
            else
                PictureFiles::showJpg(ImgCampo, m_state.folder, record->stadium.toText());
        }
        season =
            clubSeasonMatches(m_state.RsPartidos, m_state.Equipos, record->key, Combo2->text());
        // Pairs the rows of a half with the lists that show them, so one loop serves both.
        // Pointers are used to avoid copying the rows.
        for (const auto& [rows, half] : {std::pair{&season.firstHalf, &m_vuelta1},
                                         std::pair{&season.secondHalf, &m_vuelta2}}) {
            // As in any linked table, a match is one row index across five lists, so each must
            // receive an item per match.
            for (const ClubSeasonMatches::Row& row : *rows) {
                half->LstJorn->addItem(row.matchday);
                half->LstLocal->addItem(row.home);
                half->LstGcasa->addItem(row.homeGoals);
                half->LstGfuera->addItem(row.awayGoals);
                half->LstVisitante->addItem(row.away);
            }
        }
    }
    // Clearing here keeps a change of season from adding its totals below the previous ones.
    LstEstad2->clear();
    LstEstad2->addItems(season.totals.lines());
}

// Returns the tab to its blank state when the picker is emptied. It does not go through
// showSeason(), so it has to clear the totals, both pictures and the seasons itself.
void TeamSeasonView::onOk() {
    m_state.TextoBusqueda.clear();
    clearMatchLists();
    LstNombre->clear();
    LstEstadio->clear();
    LstEstad2->clear();
    ImgEscudo->clearPicture();
    ImgCampo->clearPicture();
    Combo2->clear();
}

// Empties the five columns of both halves together, so that none keeps rows the others have lost.
// The next matches then start at the first row in each.
void TeamSeasonView::clearMatchLists() {
    for (const HalfLists* half : {&m_vuelta1, &m_vuelta2}) {
        for (ListBox* list :
             {half->LstJorn, half->LstLocal, half->LstGcasa, half->LstGfuera, half->LstVisitante})
            list->clear();
    }
}
