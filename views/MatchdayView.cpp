// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/MatchdayView.h"

#include "core/ClubKey.h"
#include "core/MatchdayCount.h"
#include "core/MatchdayRows.h"
#include "core/ScoringRecord.h"
#include "core/WindowState.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/FrameTitle.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/PictureFiles.h"
#include "ui/TableExport.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>

using namespace Layout;

namespace {

constexpr int listTop = 560; // lists of a frame without pickers, under their headers
constexpr int fullListHeight = 8800;

// Lists that make up one table are passed together, so no column keeps old rows beside a cleared
// one.
void clearLists(std::initializer_list<ListBox*> lists) {
    for (ListBox* list : lists)
        list->clear();
}

// A column list under its header label, which is named after it.
ListBox* headedList(QWidget* frame, const char* name, const QString& header, TwipsRect place) {
    // The label takes the strip just above the list, so the caller gives the list's own place and
    // leaves headerHeight plus headerGap free above it. "LstLocal3" gets a label named
    // "LstLocal3Header"; the joined string is a temporary that lives until this call ends.
    Controls::label(frame, (std::string(name) + "Header").c_str(), header,
                    {place.left, place.top - headerHeight - headerGap, place.width, headerHeight});
    return Controls::list(frame, name, place);
}

} // namespace

// The controls are built before the connections, because every pointer used below is null until
// then. The handlers form a chain: a season fills the matchdays and shows the first, a matchday
// fills the results, a side fills its scorers and squad, and a squad player fills his record. Each
// step clears the lists of the steps after it.
MatchdayView::MatchdayView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildControls();

    connect(CmbTemp3, &DropDown::clicked, this, &MatchdayView::onSeasonPicked);
    connect(CmbJorn3, &DropDown::clicked, this, &MatchdayView::onMatchdayPicked);
    connect(cmdjornada, &QPushButton::clicked, this, &MatchdayView::onMatchdayPicked);
    // Both sides share one handler; the list passed along tells it whether the home or the away
    // club was clicked.
    connect(LstLocal3, &ListBox::clicked, this, [this] { onSidePicked(LstLocal3); });
    connect(LstVisitante3, &ListBox::clicked, this, [this] { onSidePicked(LstVisitante3); });
    // The texts are read when the click comes, not when the connection is made, so the signal
    // carries the club and season shown at that time.
    connect(TxtEquipo2, &TextBox::clicked, this,
            [this] { Q_EMIT topScorersRequested(TxtEquipo2->text(), CmbTemp3->text()); });
    connect(LstPlantilla3, &ListBox::clicked, this, &MatchdayView::onPlayerPicked);
}

void MatchdayView::buildControls() {
    FraPart1 = Controls::frame(this, "FraPart1", QStringLiteral("Partidos de la Jornada"),
                               {margin, margin, 7000, 5300});
    Controls::label(FraPart1, "CmbTemp3Header", QStringLiteral("AÑO"),
                    {margin, headerTop, 1200, headerHeight});
    CmbTemp3 =
        Controls::dropDown(FraPart1, "CmbTemp3", QString(), {margin, 540, 1200, largeBoxHeight});
    Controls::label(FraPart1, "CmbJorn3Header", QStringLiteral("JORN"),
                    {1440, headerTop, 900, headerHeight});
    CmbJorn3 =
        Controls::dropDown(FraPart1, "CmbJorn3", QString(), {1440, 540, 900, largeBoxHeight});
    cmdjornada = Controls::button(FraPart1, "cmdjornada", QStringLiteral("Ok"),
                                  {2460, 540, 680, largeBoxHeight});
    constexpr int resultsTop = 1280;
    constexpr int resultsHeight = 3840; // 16 rows: a matchday has at most 11 matches
    LstLocal3 = headedList(FraPart1, "LstLocal3", QStringLiteral("Local"),
                           {margin, resultsTop, 2900, resultsHeight});
    // One header spans both goal lists: 500 + 20 + 500 twips gives its width of 1020, from 3040 to
    // 4060, where the away goals end.
    Controls::label(FraPart1, "LstGlocalHeader", QStringLiteral("Marcador"),
                    {3040, resultsTop - headerHeight - headerGap, 1020, headerHeight});
    LstGlocal = Controls::list(FraPart1, "LstGlocal", {3040, resultsTop, 500, resultsHeight});
    LstGvisitante =
        Controls::list(FraPart1, "LstGvisitante", {3560, resultsTop, 500, resultsHeight});
    LstVisitante3 = headedList(FraPart1, "LstVisitante3", QStringLiteral("Visitante"),
                               {4080, resultsTop, 2800, resultsHeight});

    Frapart2 =
        Controls::frame(this, "Frapart2", QStringLiteral("Goleadores"), {margin, 5540, 7000, 4080});
    TxtEquipo2 = Controls::textBox(Frapart2, "TxtEquipo2", QStringLiteral("Equipo"),
                                   {margin, headerTop, 2900, largeBoxHeight});
    LstJugador = Controls::list(Frapart2, "LstJugador", {margin, 760, 3060, 3120});
    LstGoljug = Controls::list(Frapart2, "LstGoljug", {3200, 760, 600, 3120});

    // onSidePicked replaces this caption with the club and season.
    Frame4 = Controls::frame(this, "Frame4", QStringLiteral("Frame4"), {7240, margin, 5000, 9500});
    LstPlantilla3 = headedList(Frame4, "LstPlantilla3", QStringLiteral("Nombre"),
                               {margin, listTop, 3700, fullListHeight});
    LstTotGol3 = headedList(Frame4, "LstTotGol3", QStringLiteral("Goles"),
                            {3840, listTop, 800, fullListHeight});

    // onSidePicked blanks this title and onPlayerPicked sets it to the player's, so it doesn't
    // name a player whose record has been cleared.
    Frame5 = Controls::frame(this, "Frame5", QStringLiteral("Frame5"), {12360, margin, 7340, 9500});
    LstJugTemp3 = headedList(Frame5, "LstJugTemp3", QStringLiteral("TEMP"),
                             {margin, listTop, 700, fullListHeight});
    LstJugEquipo3 = headedList(Frame5, "LstJugEquipo3", QStringLiteral("Equipo"),
                               {840, listTop, 2800, fullListHeight});
    LstJugGol3 = headedList(Frame5, "LstJugGol3", QStringLiteral("GOLES"),
                            {3660, listTop, 700, fullListHeight});
    ImgFotoJug3 =
        Controls::picture(Frame5, "ImgFotoJug3", {4500, listTop, 2700, 3300}, PictureFit::Stretch);

    // Row n of every list in a link belongs to the same entry. The handlers keep this true by
    // adding one item to each list of the table per row and by clearing the lists together.
    ColumnTable::link({LstLocal3, LstGlocal, LstGvisitante, LstVisitante3});
    ColumnTable::link({LstJugador, LstGoljug});
    ColumnTable::link({LstPlantilla3, LstTotGol3});
    ColumnTable::link({LstJugTemp3, LstJugEquipo3, LstJugGol3});
    // The export takes the same column groups as the links, with headings of its own: the two goal
    // columns share one label on screen but need a heading each here.
    TableExport::columns({{LstLocal3, LstGlocal, LstGvisitante, LstVisitante3}},
                         {QStringLiteral("Local"), QStringLiteral("Goles local"),
                          QStringLiteral("Goles visitante"), QStringLiteral("Visitante")});
    TableExport::columns({{LstJugador, LstGoljug}},
                         {QStringLiteral("Goleador"), QStringLiteral("Goles")});
    TableExport::columns({{LstPlantilla3, LstTotGol3}},
                         {QStringLiteral("Nombre"), QStringLiteral("Goles")});
    TableExport::columns(
        {{LstJugTemp3, LstJugEquipo3, LstJugGol3}},
        {QStringLiteral("TEMP"), QStringLiteral("Equipo"), QStringLiteral("GOLES")});
}

// Goes straight to the matchday handler. onSeasonPicked would put the matchday back to the first
// one and lose the one asked for.
void MatchdayView::showFromTeamSeason(const QString& season, const QString& matchday) {
    CmbTemp3->setText(season);
    CmbJorn3->setText(matchday);
    onMatchdayPicked();
}

void MatchdayView::onSeasonPicked() {
    CmbJorn3->clear();
    // The count depends on the season, so the old numbers are cleared first; a count of 34 gives
    // the items "1" to "34", and a count of 0 adds none.
    const int matchdays = matchdayCount(CmbTemp3->text());
    for (int matchday = 1; matchday <= matchdays; ++matchday)
        CmbJorn3->addItem(QString::number(matchday));
    // Set after the loop, since the first item exists only then, and before onMatchdayPicked,
    // which reads this text to find the matches.
    CmbJorn3->setText(CmbJorn3->itemText(0));
    onMatchdayPicked();
}

void MatchdayView::onMatchdayPicked() {
    // The scorers, squad and player record go too, since they were reached through a side of the
    // matchday shown before.
    clearLists({LstLocal3, LstGlocal, LstGvisitante, LstVisitante3, LstJugador, LstGoljug,
                LstPlantilla3, LstTotGol3, LstJugTemp3, LstJugEquipo3, LstJugGol3});
    TxtEquipo2->setText(QStringLiteral("Equipo"));
    // The matches are looked up by one key: the season text followed directly by the
    // twoDigitMatchday form of the matchday, with nothing between them.
    for (const MatchdayRows::Result& match :
         MatchdayRows::results(m_state.RsPartidos, m_state.Equipos,
                               CmbTemp3->text() + twoDigitMatchday(CmbJorn3->text()))) {
        LstLocal3->addItem(match.home);
        LstGlocal->addItem(match.homeGoals);
        LstGvisitante->addItem(match.awayGoals);
        LstVisitante3->addItem(match.away);
    }
}

// Fills two tables by different routes: the scorers of this matchday through the club's key, and
// the squad's goals for the season through the club's name.
void MatchdayView::onSidePicked(ListBox* side) {
    clearLists({LstJugador, LstGoljug, LstJugTemp3, LstJugEquipo3, LstJugGol3});
    // The record of the player picked before is cleared above, so its title goes with it.
    FrameTitle::set(Frame5, QString());
    const QString club = side->text();
    TxtEquipo2->setText(club);
    const QString season = CmbTemp3->text();
    const QString matchday = twoDigitMatchday(CmbJorn3->text());

    // A key that equipos lacks gives an empty name, which is no club: no scorers then.
    if (const std::optional<int> key = clubKeyOf(m_state.Equipos, club)) {
        // Season and matchday go in as separate arguments here, unlike the joined key in
        // onMatchdayPicked. The key is read only inside this branch, where it is known to exist.
        for (const MatchdayRows::PlayerGoals& scorer :
             MatchdayRows::sideScorers(m_state.RsJugador, season, matchday, *key)) {
            LstJugador->addItem(scorer.name);
            LstGoljug->addItem(scorer.goals);
        }
    }

    // Outside the branch above, because this lookup needs no key: the squad is filled by name even
    // when the scorers stay empty.
    clearLists({LstPlantilla3, LstTotGol3});
    for (const MatchdayRows::PlayerGoals& player :
         MatchdayRows::squadGoals(m_state.RsJugadoreAnos, m_state.RsJugador, season, club)) {
        LstPlantilla3->addItem(player.name);
        LstTotGol3->addItem(player.goals);
    }
    FrameTitle::set(Frame4,
                    QStringLiteral("Goleadores de ") + club + QStringLiteral(" en ") + season);
}

// Only the player's name is passed to the record, not the season or club, so the result doesn't
// depend on the side he was picked from.
void MatchdayView::onPlayerPicked() {
    clearLists({LstJugTemp3, LstJugEquipo3, LstJugGol3});
    const QString player = LstPlantilla3->text();
    const ScoringRecord record =
        ScoringRecord::of(m_state.RsJugadoreAnos, m_state.RsJugador, player);
    // The three columns come from one record and must have the same length and order for their
    // rows to match.
    LstJugTemp3->addItems(record.seasons);
    LstJugEquipo3->addItems(record.clubs);
    LstJugGol3->addItems(record.goals);
    FrameTitle::set(Frame5, QStringLiteral("Trayectoria Goleadora de ") + player);
    // The photo is looked up in the state's folder by the player's name, the same text that the
    // squad list shows.
    PictureFiles::showJpg(ImgFotoJug3, m_state.folder, player);
}
