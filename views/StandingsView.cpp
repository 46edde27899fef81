// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/StandingsView.h"

#include "core/PickerSearch.h"
#include "core/StandingsRows.h"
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

using namespace Layout;

namespace {

// Layout in twips. The club panel's first group holds its 36 rows without scrolling; the
// season table holds 27 clubs, more than any season of the league had.
constexpr int panelHeight = 8350;
// The lists start right under their headers, so a change to the header's position, height or gap
// moves the lists along with it.
constexpr int clubListTop = headerTop + headerHeight + headerGap;
constexpr int clubListHeight = 7590;
constexpr int tableHeaderTop = 2250;
constexpr int tableListTop = tableHeaderTop + headerHeight + headerGap;
// From 2250 down to the panel's bottom at 8350 there are 6100 twips. The list takes 5700 of them,
// so the header, the gap and the bottom border share the other 400.
constexpr int tableListHeight = 5700;

} // namespace

// The panels stand side by side, the club panel from 0 to 12000 and the season panel from 12100 to
// 19700. They share no widgets, only m_state, which is held by reference and must outlive the
// view.
StandingsView::StandingsView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildClubPanel();
    buildSeasonPanel();
}

void StandingsView::buildClubPanel() {
    QGroupBox* Fraclasi1 = Controls::frame(
        this, "Fraclasi1", QStringLiteral("Clasificación por Equipos"), {0, 0, 12000, panelHeight});
    QGroupBox* Fraclasi2 =
        Controls::frame(Fraclasi1, "Fraclasi2", QStringLiteral("Elije Equipo y Temporada"),
                        {margin, headerTop, 3600, 3450});
    // The lambda reads m_state.Equipos when it is called instead of holding a copy made here, so a
    // search sees the clubs as they are at that moment.
    m_picker = new Picker(
        Fraclasi2, {"TxtEquipo5", "CmdOK3", "LstEscoge3"},
        {{margin, 330, 2650, boxHeight}, {2850, 330, 630, boxHeight}, {margin, 780, 3360, 2550}},
        [this](const QString& typed) { return PickerSearch::clubs(m_state.Equipos, typed); });
    ImgCampeon2 =
        Controls::picture(Fraclasi1, "ImgCampeon2", {1020, 3900, 1800, 2100}, PictureFit::Stretch);

    constexpr int seasonWidth = 650;
    constexpr int incidenceWidth = 1950;
    // The step is 650 + 1950 + 80 = 2680, so the groups start at 3900, 6580 and 9260. The last one
    // ends at 11860, inside the frame's 12000.
    constexpr int groupStep = seasonWidth + incidenceWidth + 80;
    // A row holds the season header, season list, incidence header and incidence list of one
    // group. The loop below runs to the size of m_clubGroups, so enlarging that array without
    // adding rows here would read past the end.
    constexpr const char* names[3][4] = {
        {"LblTemp4", "List4", "LblIncidencia5", "List5"},
        {"LblTemp6", "List6", "LblIncidencia7", "List7"},
        {"LblTemp8", "List8", "LblIncidencia9", "List9"},
    };
    std::vector<std::vector<ListBox*>> groups;
    for (std::size_t i = 0; i < m_clubGroups.size(); ++i) {
        const int left = 3900 + static_cast<int>(i) * groupStep;
        const int right = left + seasonWidth;
        Controls::label(Fraclasi1, names[i][0], QStringLiteral("Temp"),
                        {left, headerTop, seasonWidth, headerHeight});
        Controls::label(Fraclasi1, names[i][2], QStringLiteral("Incidencia"),
                        {right, headerTop, incidenceWidth, headerHeight});
        m_clubGroups[i] = {
            Controls::list(Fraclasi1, names[i][1],
                           {left, clubListTop, seasonWidth, clubListHeight}),
            Controls::list(Fraclasi1, names[i][3],
                           {right, clubListTop, incidenceWidth, clubListHeight}),
        };
        groups.push_back({m_clubGroups[i].season, m_clubGroups[i].incidence});
    }
    ColumnTable::linkGroups(groups);
    // The captions follow the order of the lists within a group, season first; the two orders must
    // change together.
    TableExport::columns(groups, {QStringLiteral("Temp"), QStringLiteral("Incidencia")});

    connect(m_picker, &Picker::picked, this, &StandingsView::onClubPicked);
    connect(m_picker, &Picker::emptied, this, &StandingsView::onOk);
}

void StandingsView::buildSeasonPanel() {
    QGroupBox* FraClasificacion =
        Controls::frame(this, "FraClasificacion", QStringLiteral("Clasificación por Temporadas"),
                        {12100, 0, 7600, panelHeight});
    QGroupBox* FraEligeTemp =
        Controls::frame(FraClasificacion, "FraEligeTemp", QStringLiteral("Elige Temporada"),
                        {margin, headerTop, 1900, 800});
    // The window fills the seasons at start-up.
    CmbTemp1 =
        Controls::dropDown(FraEligeTemp, "CmbTemp1", QString(), {margin, 330, 1660, boxHeight});
    LblTemporada =
        Controls::label(FraClasificacion, "LblTemporada", QString(), {2200, 560, 3000, 300});
    Imgcampeon = Controls::picture(FraClasificacion, "Imgcampeon", {5950, headerTop, 1500, 1800},
                                   PictureFit::Stretch);

    // Holding the address of the member pointer lets the loop below store the list it creates
    // straight into LstPuesto, LstEquipo and the rest.
    struct ColumnSpec {
        ListBox** list;
        const char* name;
        const char* header;
        const char* caption;
        int left;
        int width;
    };
    // From LstEquipo on, a column starts where the one before it ends: 770 + 2650 = 3420, 3420 +
    // 650 = 4070, and so on to 5170 + 1950 = 7120, inside the frame's 7600. Widening one means
    // shifting those to its right.
    const ColumnSpec columns[] = {
        {&LstPuesto, "LstPuesto", "LblPuesto", "Puesto", margin, 650},
        {&LstEquipo, "LstEquipo", "LblEquipo", "Equipo", 770, 2650},
        {&LstPuntos, "LstPuntos", "LblPuntos", "Puntos", 3420, 650},
        {&LstGF, "LstGF", "LblGF", "G.F.", 4070, 550},
        {&LstGC, "LstGC", "LblGC", "G.C.", 4620, 550},
        {&LstIncidencia, "LstIncidencia", "LblIncidencia", "Incidencia", 5170, 1950},
    };
    for (const ColumnSpec& column : columns) {
        Controls::label(FraClasificacion, column.header, QString::fromUtf8(column.caption),
                        {column.left, tableHeaderTop, column.width, headerHeight});
        *column.list = Controls::list(FraClasificacion, column.name,
                                      {column.left, tableListTop, column.width, tableListHeight});
    }
    // This has to come after the loop, since the members are null until it has run.
    ColumnTable::link({LstPuesto, LstEquipo, LstPuntos, LstGF, LstGC, LstIncidencia});
    TableExport::columns({{LstPuesto, LstEquipo, LstPuntos, LstGF, LstGC, LstIncidencia}},
                         {QStringLiteral("Puesto"), QStringLiteral("Equipo"),
                          QStringLiteral("Puntos"), QStringLiteral("G.F."), QStringLiteral("G.C."),
                          QStringLiteral("Incidencia")});

    connect(CmbTemp1, &DropDown::clicked, this, &StandingsView::onSeasonPicked);
    // The rows hold only club names, so the season that goes with the clicked club is taken from
    // CmbTemp1.
    connect(LstEquipo, &ListBox::clicked, this,
            [this] { Q_EMIT teamSeasonRequested(LstEquipo->text(), CmbTemp1->text()); });
}

// Rebuilds the season table from the text of CmbTemp1. The lists are emptied first because the
// rows are appended; otherwise the new season would follow the old one.
void StandingsView::onSeasonPicked() {
    const BusyCursor busy;
    for (ListBox* list : {LstPuesto, LstEquipo, LstPuntos, LstGF, LstGC, LstIncidencia})
        list->clear();
    const QString season = CmbTemp1->text();
    LblTemporada->setText(QStringLiteral("Temporada ") + season);

    const std::vector<StandingsRows::SeasonRow> table =
        StandingsRows::seasonTable(m_state.RsTemporad, season);
    // A club's values are spread over six lists and belong together only by sharing a row index.
    // Every pass must therefore add one item to each list, even for a blank value, or the later
    // rows would no longer line up.
    for (const StandingsRows::SeasonRow& row : table) {
        LstIncidencia->addItem(row.incidence);
        LstPuesto->addItem(row.puesto);
        LstEquipo->addItem(row.equipo);
        LstPuntos->addItem(row.puntos);
        LstGF->addItem(row.gf);
        LstGC->addItem(row.gc);
    }
    // The champion is taken from the rows just shown, so the picture and the table come from the
    // same query.
    PictureFiles::showBmp(Imgcampeon, m_state.folder, StandingsRows::champion(table));
}

// Fills the club panel for the name the picker holds. The season table on the right is left alone.
void StandingsView::onClubPicked() {
    const BusyCursor busy;
    clearClubLists();
    const QString club = m_picker->pickedName();
    const StandingsRows::ClubGroups groups = StandingsRows::clubSeasons(m_state.RsTemporad, club);
    // The index g selects both the source group and the pair of lists, so clubSeasons() must not
    // return more groups than m_clubGroups has entries. How the seasons are split among the groups
    // is decided there, not here.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const StandingsRows::ClubRow& row : groups[g]) {
            m_clubGroups[g].season->addItem(row.season);
            m_clubGroups[g].incidence->addItem(row.incidence);
        }
    }
    PictureFiles::showBmp(ImgCampeon2, m_state.folder, club);
}

// Runs when the picker is emptied: it blanks the club's lists and picture, and also the search
// text in the window's state, which TeamSeasonView writes too.
void StandingsView::onOk() {
    m_state.TextoBusqueda.clear();
    clearClubLists();
    ImgCampeon2->clearPicture();
}

// Empties the lists but keeps the widgets. The const reference does not prevent this, as a
// ClubGroup holds only pointers.
void StandingsView::clearClubLists() {
    for (const ClubGroup& group : m_clubGroups) {
        group.season->clear();
        group.incidence->clear();
    }
}
