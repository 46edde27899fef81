#include "views/MatchdayView.h"

#include "core/ClubKey.h"
#include "core/Lookups.h"
#include "core/MatchKey.h"
#include "core/MatchdayCount.h"
#include "core/ModFicheros.h"
#include "core/ScoringRecord.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>

namespace {

constexpr int headerHeight = 240;
constexpr int listTop = 560; // lists of a frame without pickers, under their headers
constexpr int fullListHeight = 8800;

void clearLists(std::initializer_list<ListBox*> lists) {
    for (ListBox* list : lists)
        list->clear();
}

} // namespace

MatchdayView::MatchdayView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildControls();

    connect(CmbTemp3, &DropDown::clicked, this, &MatchdayView::fillMatchdays);
    connect(CmbJorn3, &DropDown::clicked, this, &MatchdayView::showMatchday);
    connect(cmdjornada, &QPushButton::clicked, this, &MatchdayView::showMatchday);
    connect(LstLocal3, &ListBox::clicked, this, [this] { showSide(LstLocal3); });
    connect(LstVisitante3, &ListBox::clicked, this, [this] { showSide(LstVisitante3); });
    connect(TxtEquipo2, &TextBox::clicked, this,
            [this] { Q_EMIT topScorersRequested(TxtEquipo2->text(), CmbTemp3->text()); });
    connect(LstPlantilla3, &ListBox::clicked, this, &MatchdayView::showScoringRecord);
}

ListBox* MatchdayView::headedList(QWidget* frame, const char* name, const QString& header, int left,
                                  int top, int width, int height) {
    Controls::label(frame, (std::string(name) + "Header").c_str(), header, left,
                    top - headerHeight - 20, width, headerHeight);
    return Controls::list(frame, name, left, top, width, height);
}

void MatchdayView::buildControls() {
    FraPart1 = Controls::frame(this, "FraPart1", QStringLiteral("Partidos de la Jornada"), 120, 120,
                               7000, 5300);
    Controls::label(FraPart1, "CmbTemp3Header", QStringLiteral("AÑO"), 120, 300, 1200,
                    headerHeight);
    CmbTemp3 = Controls::dropDown(FraPart1, "CmbTemp3", QString(), 120, 540, 1200, 345);
    Controls::label(FraPart1, "CmbJorn3Header", QStringLiteral("JORN"), 1440, 300, 900,
                    headerHeight);
    CmbJorn3 = Controls::dropDown(FraPart1, "CmbJorn3", QString(), 1440, 540, 900, 345);
    cmdjornada =
        Controls::button(FraPart1, "cmdjornada", QStringLiteral("Ok"), 2460, 540, 680, 345);
    constexpr int resultsTop = 1280;
    constexpr int resultsHeight = 3840; // 16 rows: a matchday has at most 11 matches
    LstLocal3 = headedList(FraPart1, "LstLocal3", QStringLiteral("Local"), 120, resultsTop, 2900,
                           resultsHeight);
    Controls::label(FraPart1, "LstGlocalHeader", QStringLiteral("Marcador"), 3040,
                    resultsTop - headerHeight - 20, 1020, headerHeight);
    LstGlocal = Controls::list(FraPart1, "LstGlocal", 3040, resultsTop, 500, resultsHeight);
    LstGvisitante = Controls::list(FraPart1, "LstGvisitante", 3560, resultsTop, 500, resultsHeight);
    LstVisitante3 = headedList(FraPart1, "LstVisitante3", QStringLiteral("Visitante"), 4080,
                               resultsTop, 2800, resultsHeight);

    Frapart2 =
        Controls::frame(this, "Frapart2", QStringLiteral("Goleadores"), 120, 5540, 7000, 4080);
    TxtEquipo2 =
        Controls::textBox(Frapart2, "TxtEquipo2", QStringLiteral("Equipo"), 120, 300, 2900, 345);
    LstJugador = Controls::list(Frapart2, "LstJugador", 120, 760, 3060, 3120);
    LstGoljug = Controls::list(Frapart2, "LstGoljug", 3200, 760, 600, 3120);

    Frame4 = Controls::frame(this, "Frame4", QStringLiteral("Frame4"), 7240, 120, 5000, 9500);
    LstPlantilla3 = headedList(Frame4, "LstPlantilla3", QStringLiteral("Nombre"), 120, listTop,
                               3700, fullListHeight);
    LstTotGol3 = headedList(Frame4, "LstTotGol3", QStringLiteral("Goles"), 3840, listTop, 800,
                            fullListHeight);

    Frame5 = Controls::frame(this, "Frame5", QStringLiteral("Frame5"), 12360, 120, 7340, 9500);
    LstJugTemp3 = headedList(Frame5, "LstJugTemp3", QStringLiteral("TEMP"), 120, listTop, 700,
                             fullListHeight);
    LstJugEquipo3 = headedList(Frame5, "LstJugEquipo3", QStringLiteral("Equipo"), 840, listTop,
                               2800, fullListHeight);
    LstJugGol3 = headedList(Frame5, "LstJugGol3", QStringLiteral("GOLES"), 3660, listTop, 700,
                            fullListHeight);
    ImgFotoJug3 = Controls::picture(Frame5, "ImgFotoJug3", true, 4500, listTop, 2700, 3300);

    ColumnTable::link({LstLocal3, LstGlocal, LstGvisitante, LstVisitante3});
    ColumnTable::link({LstJugador, LstGoljug});
    ColumnTable::link({LstPlantilla3, LstTotGol3});
    ColumnTable::link({LstJugTemp3, LstJugEquipo3, LstJugGol3});
}

void MatchdayView::showFromTeamSeason(const QString& season, const QString& matchday) {
    CmbTemp3->setText(season);
    CmbJorn3->setText(matchday);
    showMatchday();
}

void MatchdayView::fillMatchdays() {
    CmbJorn3->clear();
    const int matchdays = matchdayCount(CmbTemp3->text());
    for (int matchday = 1; matchday <= matchdays; ++matchday)
        CmbJorn3->addItem(QString::number(matchday));
    CmbJorn3->setText(CmbJorn3->itemText(0));
    showMatchday();
}

void MatchdayView::showMatchday() {
    clearLists({LstLocal3, LstGlocal, LstGvisitante, LstVisitante3, LstJugador, LstGoljug,
                LstPlantilla3, LstTotGol3, LstJugTemp3, LstJugEquipo3, LstJugGol3});
    TxtEquipo2->setText(QStringLiteral("Equipo"));
    const Condition matches =
        LeagueConditions::matchesOfMatchday(CmbTemp3->text() + twoDigitMatchday(CmbJorn3->text()));
    RecordSet& partidos = m_state.RsPartidos;
    for (bool found = partidos.findFirst(matches); found; found = partidos.findNext(matches)) {
        const QString partido = partidos.field(u"partido").toText();
        LstLocal3->addItem(NombredeEquipo(m_state.Equipos, MatchKey::homeKey(partido)));
        LstGlocal->addItem(partidos.field(u"casa").toText());
        LstGvisitante->addItem(partidos.field(u"fuera").toText());
        LstVisitante3->addItem(NombredeEquipo(m_state.Equipos, MatchKey::awayKey(partido)));
    }
}

void MatchdayView::showSide(ListBox* clickedSide) {
    clearLists({LstJugador, LstGoljug, LstJugTemp3, LstJugEquipo3, LstJugGol3});
    Frame5->setTitle(QString());
    TxtEquipo2->setText(clickedSide->text());
    const QString club = TxtEquipo2->text();
    const QString season = CmbTemp3->text();
    const QString matchday = twoDigitMatchday(CmbJorn3->text());

    // A key that equipos lacks gives an empty name, which is no club: no scorers then.
    if (const std::optional<int> key = clubKeyOf(m_state.Equipos, club)) {
        RecordSet& goals = m_state.RsJugador;
        const Condition rows = LeagueConditions::goalsOfClubInMatchday(season, matchday, *key);
        for (bool found = goals.findFirst(rows); found; found = goals.findNext(rows)) {
            LstJugador->addItem(goals.field(u"nombre").toText());
            LstGoljug->addItem(goals.field(u"gol").toText());
        }
    }

    clearLists({LstPlantilla3, LstTotGol3});
    RecordSet& squad = m_state.RsJugadoreAnos;
    const Condition members = LeagueConditions::squadOfClubInSeason(season, club);
    for (bool found = squad.findFirst(members); found; found = squad.findNext(members)) {
        const QString player = squad.field(u"nombre").toText();
        LstPlantilla3->addItem(player);
        LstTotGol3->addItem(QString::number(SumaGolJug(m_state.RsJugador, season, player)));
    }
    Frame4->setTitle(QStringLiteral("Goleadores de ") + club + QStringLiteral(" en ") + season);
}

void MatchdayView::showScoringRecord() {
    clearLists({LstJugTemp3, LstJugEquipo3, LstJugGol3});
    const QString player = LstPlantilla3->text();
    const ScoringRecord record =
        ScoringRecord::of(m_state.RsJugadoreAnos, m_state.RsJugador, player);
    LstJugTemp3->addItems(record.seasons);
    LstJugEquipo3->addItems(record.clubs);
    LstJugGol3->addItems(record.goals);
    Frame5->setTitle(QStringLiteral("Trayectoria Goleadora de ") + player);
    if (ModFicheros::ExisteJpg(m_state.folder, player))
        ImgFotoJug3->setPicture(
            ModFicheros::picturePath(m_state.folder, player, QStringLiteral(".jpg")));
    else
        ImgFotoJug3->clearPicture();
}
