#include "views/StandingsView.h"

#include "core/PickerSearch.h"
#include "core/StandingsRows.h"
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

namespace {

// Layout in twips. The club panel's first group holds its 36 rows without scrolling; the
// season table holds 27 clubs, more than any season of the league had.
constexpr int margin = 120;
constexpr int headerTop = 300;
constexpr int headerHeight = 240;
constexpr int boxHeight = 330;
constexpr int panelHeight = 8350;
constexpr int clubListTop = headerTop + headerHeight + 20;
constexpr int clubListHeight = 7590;
constexpr int tableHeaderTop = 2250;
constexpr int tableListTop = tableHeaderTop + headerHeight + 20;
constexpr int tableListHeight = 5700;

} // namespace

StandingsView::StandingsView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildClubPanel();
    buildSeasonPanel();
}

void StandingsView::buildClubPanel() {
    QGroupBox* Fraclasi1 = Controls::frame(
        this, "Fraclasi1", QStringLiteral("Clasificación por Equipos"), 0, 0, 12000, panelHeight);
    QGroupBox* Fraclasi2 =
        Controls::frame(Fraclasi1, "Fraclasi2", QStringLiteral("Elije Equipo y Temporada"), margin,
                        headerTop, 3600, 3450);
    TxtEquipo5 =
        Controls::textBox(Fraclasi2, "TxtEquipo5", QString(), margin, 330, 2650, boxHeight);
    CmdOK3 = Controls::button(Fraclasi2, "CmdOK3", QStringLiteral("Ok"), 2850, 330, 630, boxHeight);
    LstEscoge3 = Controls::list(Fraclasi2, "LstEscoge3", margin, 780, 3360, 2550, false);
    ImgCampeon2 = Controls::picture(Fraclasi1, "ImgCampeon2", true, 1020, 3900, 1800, 2100);

    constexpr int seasonWidth = 650;
    constexpr int incidenceWidth = 1950;
    constexpr int groupStep = seasonWidth + incidenceWidth + 80;
    constexpr const char* names[3][4] = {
        {"LblTemp4", "List4", "LblIncidencia5", "List5"},
        {"LblTemp6", "List6", "LblIncidencia7", "List7"},
        {"LblTemp8", "List8", "LblIncidencia9", "List9"},
    };
    for (std::size_t i = 0; i < m_clubGroups.size(); ++i) {
        const int left = 3900 + static_cast<int>(i) * groupStep;
        const int right = left + seasonWidth;
        Controls::label(Fraclasi1, names[i][0], QStringLiteral("Temp"), left, headerTop,
                        seasonWidth, headerHeight);
        Controls::label(Fraclasi1, names[i][2], QStringLiteral("Incidencia"), right, headerTop,
                        incidenceWidth, headerHeight);
        m_clubGroups[i] = {
            Controls::list(Fraclasi1, names[i][1], left, clubListTop, seasonWidth, clubListHeight),
            Controls::list(Fraclasi1, names[i][3], right, clubListTop, incidenceWidth,
                           clubListHeight),
        };
        ColumnTable::link({m_clubGroups[i].season, m_clubGroups[i].incidence});
    }

    m_picker = new TypeAheadPicker(TxtEquipo5, LstEscoge3, [this](const QString& typed) {
        return PickerSearch::clubs(m_state.Equipos, typed);
    });
    connect(LstEscoge3, &ListBox::clicked, this, &StandingsView::clubChosen);
    connect(CmdOK3, &QPushButton::clicked, this, &StandingsView::okPressed);
}

void StandingsView::buildSeasonPanel() {
    QGroupBox* FraClasificacion =
        Controls::frame(this, "FraClasificacion", QStringLiteral("Clasificación por Temporadas"),
                        12100, 0, 7600, panelHeight);
    QGroupBox* FraEligeTemp =
        Controls::frame(FraClasificacion, "FraEligeTemp", QStringLiteral("Elige Temporada"), margin,
                        headerTop, 1900, 800);
    // The window fills the seasons at start-up.
    CmbTemp1 =
        Controls::dropDown(FraEligeTemp, "CmbTemp1", QString(), margin, 330, 1660, boxHeight);
    LblTemporada =
        Controls::label(FraClasificacion, "LblTemporada", QString(), 2200, 560, 3000, 300);
    Imgcampeon =
        Controls::picture(FraClasificacion, "Imgcampeon", true, 5950, headerTop, 1500, 1800);

    struct ColumnSpec {
        ListBox** list;
        const char* name;
        const char* header;
        const char* caption;
        int left;
        int width;
    };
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
                        column.left, tableHeaderTop, column.width, headerHeight);
        *column.list = Controls::list(FraClasificacion, column.name, column.left, tableListTop,
                                      column.width, tableListHeight);
    }
    ColumnTable::link({LstPuesto, LstEquipo, LstPuntos, LstGF, LstGC, LstIncidencia});

    connect(CmbTemp1, &DropDown::clicked, this, &StandingsView::seasonChosen);
    connect(LstEquipo, &ListBox::clicked, this,
            [this] { Q_EMIT teamSeasonRequested(LstEquipo->text(), CmbTemp1->text()); });
}

void StandingsView::seasonChosen() {
    const BusyCursor busy;
    for (ListBox* list : {LstPuesto, LstEquipo, LstPuntos, LstGF, LstGC, LstIncidencia})
        list->clear();
    const QString season = CmbTemp1->text();
    LblTemporada->setText(QStringLiteral("Temporada ") + season);

    RecordSet& rows = m_state.RsTemporad;
    const Condition ofSeason = LeagueConditions::standingsOfSeason(season);
    for (bool found = rows.findFirst(ofSeason); found; found = rows.findNext(ofSeason)) {
        LstIncidencia->addItem(StandingsRows::seasonIncidence(rows.field(u"Incidencia")));
        LstPuesto->addItem(rows.field(u"puesto").toText());
        LstEquipo->addItem(rows.field(u"equipo").toText());
        LstPuntos->addItem(rows.field(u"puntos").toText());
        LstGF->addItem(rows.field(u"gf").toText());
        LstGC->addItem(rows.field(u"gc").toText());
    }
    // The champion is the club of the first row, whatever position that row gives.
    PictureFiles::showBmp(Imgcampeon, m_state.folder, LstEquipo->itemText(0));
}

void StandingsView::clubChosen() {
    const BusyCursor busy;
    clearClubLists();
    const QString club = LstEscoge3->text();

    RecordSet& rows = m_state.RsTemporad;
    const Condition ofClub = LeagueConditions::standingsOfClub(club);
    int n = 0;
    for (bool found = rows.findFirst(ofClub); found; found = rows.findNext(ofClub), ++n) {
        const int group = StandingsRows::clubGroup(n);
        if (group < 0)
            continue;
        const ClubGroup& lists = m_clubGroups[static_cast<std::size_t>(group)];
        lists.season->addItem(rows.field(u"temporada").toText());
        lists.incidence->addItem(
            StandingsRows::clubIncidence(rows.field(u"Incidencia"), rows.field(u"puesto")));
    }
    PictureFiles::showBmp(ImgCampeon2, m_state.folder, club);
}

void StandingsView::okPressed() {
    m_state.TextoBusqueda.clear();
    m_picker->reset();
    clearClubLists();
    ImgCampeon2->clearPicture();
}

void StandingsView::clearClubLists() {
    for (const ClubGroup& group : m_clubGroups) {
        group.season->clear();
        group.incidence->clear();
    }
}
