// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HeadToHeadView.h"

#include "core/ClubKey.h"
#include "core/FixtureMeetings.h"
#include "core/PickerSearch.h"
#include "core/WindowState.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/FrameTitle.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Picker.h"
#include "ui/TableExport.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>

using namespace Layout;

namespace {

// Layout in twips. The two pickers stand under the two headings of Frame2's caption.
constexpr int homeLeft = 240;
constexpr int awayLeft = 4650;
constexpr int boxWidth = 2760;
constexpr int okWidth = 500;
// The box, a 40 twip gap and the OK button make 3300, so the home picker spans 240 to 3540 and the
// away picker 4650 to 7950.
constexpr int pickerWidth = boxWidth + 40 + okWidth;
constexpr int boxTop = 330;
constexpr int pickListTop = 690;
constexpr int pickListHeight = 1950;

// One listing row is 210 twips high; 25 of them and the list's border.
constexpr int listTop = headerTop + headerHeight + headerGap;
// 25 rows of 210 take 5250, which leaves 70 for the border.
constexpr int listHeight = 5320;
constexpr int seasonWidth = 780;
constexpr int matchdayWidth = 450;
constexpr int goalsWidth = 420;
// A group's lists are 780 + 450 + 2 * 420 = 2070 wide, so 180 twips separate neighbouring groups.
// The fourth group starts at 6990 and ends at 9060, clear of the summary at 9500; widening a
// column uses up these margins.
constexpr int groupPitch = 2250;
constexpr int summaryLeft = 9500;
constexpr int summaryLabelWidth = 4200;
constexpr int summaryValueWidth = 1500;
constexpr int summaryHeight = 3900;

// A picker's places from the left of its box.
Picker::Places pickerPlaces(int left) {
    return {{left, boxTop, boxWidth, smallBoxHeight},
            {left + boxWidth + 40, boxTop, okWidth, smallBoxHeight},
            {left, pickListTop, pickerWidth, pickListHeight}};
}

} // namespace

HeadToHeadView::HeadToHeadView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    // The pickers come first because buildResult() places its frame below Frame2 and reads that
    // frame's top and height.
    buildPickers();
    buildResult();
}

void HeadToHeadView::buildPickers() {
    const QString caption = QString(8, u' ') + QStringLiteral("Elije Equipo Local") +
                            QString(54, u' ') + QStringLiteral("Elige Equipo Visitante");
    Frame2 = Controls::frame(
        this, "Frame2", caption,
        {margin, margin, awayLeft + pickerWidth + 240, pickListTop + pickListHeight + margin});

    // Each side leaves out the club chosen on the other side when the list is refilled.
    m_home =
        new Picker(Frame2, {"TxtEquipo7", "CmdOK5", "LstEscoge5"}, pickerPlaces(homeLeft),
                   [this](const QString& typed) {
                       // m_away is assigned only further down. The lambda captures `this` and
                       // reads the member when a search runs, so no search may run until both
                       // pickers exist.
                       return PickerSearch::clubs(m_state.Equipos, typed, m_away->pickedName());
                   });
    m_away =
        new Picker(Frame2, {"TxtEquipo8", "CmdOK6", "LstEscoge6"}, pickerPlaces(awayLeft),
                   [this](const QString& typed) {
                       return PickerSearch::clubs(m_state.Equipos, typed, m_home->pickedName());
                   });

    // The buttons fill the space between the pickers, 100 twips from each: they start at 3640 and
    // are 910 wide.
    const int buttonLeft = homeLeft + pickerWidth + 100;
    const int buttonWidth = awayLeft - 100 - buttonLeft;
    CmdGenerar = Controls::button(Frame2, "CmdGenerar", QStringLiteral("Generar"),
                                  {buttonLeft, pickListTop, buttonWidth, 360});
    CmdInvertir = Controls::button(Frame2, "CmdInvertir", QStringLiteral("Invertir"),
                                   {buttonLeft, pickListTop + 480, buttonWidth, 360});
    // Both buttons need two chosen clubs. runWhenBothPicked() enables CmdGenerar, and onGenerate()
    // enables CmdInvertir once a fixture has been shown.
    CmdGenerar->setEnabled(false);
    CmdInvertir->setEnabled(false);

    connect(m_home, &Picker::picked, this, &HeadToHeadView::onHomePicked);
    connect(m_away, &Picker::picked, this, &HeadToHeadView::onAwayPicked);
    connect(m_home, &Picker::emptied, this, &HeadToHeadView::onHomeOk);
    connect(m_away, &Picker::emptied, this, &HeadToHeadView::onAwayOk);
    connect(CmdGenerar, &QPushButton::clicked, this, &HeadToHeadView::onGenerate);
    connect(CmdInvertir, &QPushButton::clicked, this, &HeadToHeadView::onInvert);
}

void HeadToHeadView::buildResult() {
    const int frameTop = Twips::top(Frame2) + Twips::height(Frame2) + margin;
    Frame3 = Controls::frame(this, "Frame3", QStringLiteral("Frame3"),
                             {margin, frameTop,
                              summaryLeft + summaryLabelWidth + summaryValueWidth + 400,
                              listTop + listHeight + 240});

    static constexpr const char* names[FixtureHistory::groupCount][4] = {
        {"LstTemp6", "LstJorn6", "LstCasa6", "LstFuera6"},
        {"LstTemp62", "LstJorn62", "LstCasa62", "LstFuera62"},
        {"LstTemp63", "LstJorn63", "LstCasa63", "LstFuera63"},
        {"LstTemp64", "LstJorn64", "LstCasa64", "LstFuera64"},
    };
    static constexpr const char* headings[FixtureHistory::groupCount][2] = {
        {"LblTempJorn6", "LblResultado6"},
        {"LblTempJorn62", "LblResultado62"},
        {"LblTempJorn63", "LblResultado63"},
        {"LblTempJorn64", "LblResultado64"},
    };
    // The goals start at 780 + 450 = 1230 from the group's left edge. The same figure is the width
    // of the first heading, while the second heading spans both goals lists.
    const int goalsLeft = seasonWidth + matchdayWidth;
    std::vector<std::vector<ListBox*>> groups;
    for (int g = 0; g < FixtureHistory::groupCount; ++g) {
        const int left = 240 + g * groupPitch;
        Controls::label(Frame3, headings[g][0], QStringLiteral("Temp.      Jorn."),
                        {left, headerTop, goalsLeft, headerHeight});
        Controls::label(Frame3, headings[g][1], QStringLiteral("Resultado"),
                        {left + goalsLeft, headerTop, 2 * goalsWidth, headerHeight});
        MeetingGroup& group = m_groups[g];
        group[0] = Controls::list(Frame3, names[g][0], {left, listTop, seasonWidth, listHeight});
        group[1] = Controls::list(Frame3, names[g][1],
                                  {left + seasonWidth, listTop, matchdayWidth, listHeight});
        group[2] = Controls::list(Frame3, names[g][2],
                                  {left + goalsLeft, listTop, goalsWidth, listHeight});
        group[3] = Controls::list(Frame3, names[g][3],
                                  {left + goalsLeft + goalsWidth, listTop, goalsWidth, listHeight});
        // The groups are collected in the order of m_groups, the same order that showFixture()
        // indexes when it fills them, so linking and export see the listing in its reading order.
        groups.emplace_back(group.begin(), group.end());
    }
    ColumnTable::linkGroups(groups);
    TableExport::columns(groups,
                         {QStringLiteral("Temp."), QStringLiteral("Jorn."),
                          QStringLiteral("Goles local"), QStringLiteral("Goles visitante")});
    LstEstad6 = Controls::list(Frame3, "LstEstad6",
                               {summaryLeft, listTop, summaryLabelWidth, summaryHeight});
    LstEstad62 = Controls::list(
        Frame3, "LstEstad62",
        {summaryLeft + summaryLabelWidth, listTop, summaryValueWidth, summaryHeight});
    ColumnTable::link({LstEstad6, LstEstad62});
    TableExport::columns({{LstEstad6, LstEstad62}},
                         {QStringLiteral("Estadística"), QStringLiteral("Valor")});
}

void HeadToHeadView::onHomePicked() {
    LocalElegido = 1;
    runWhenBothPicked();
}

void HeadToHeadView::onAwayPicked() {
    VisitanteElegido = 1;
    runWhenBothPicked();
}

// Each flag is set to 1 rather than incremented, so the sum is 2 only when both sides are chosen.
// Picking another club on one side while the other is still chosen keeps the sum at 2 and shows
// the new fixture at once.
void HeadToHeadView::runWhenBothPicked() {
    if (LocalElegido + VisitanteElegido != 2)
        return;
    CmdGenerar->setEnabled(true);
    onGenerate();
}

void HeadToHeadView::onGenerate() {
    showFixture(m_home->pickedName(), m_away->pickedName());
    CmdInvertir->setEnabled(true);
}

// Only the arguments are swapped; the pickers keep their clubs. Pressing this twice therefore
// shows the same reversed fixture again, and CmdGenerar brings back the picked order.
void HeadToHeadView::onInvert() {
    showFixture(m_away->pickedName(), m_home->pickedName());
}

// The other side's flag is left alone, so picking a new home club is enough to run again. The
// fixture already listed stays on view until then.
void HeadToHeadView::onHomeOk() {
    m_state.TextoBusqueda2.clear();
    LocalElegido = 0;
    disableRuns();
}

void HeadToHeadView::onAwayOk() {
    m_state.TextoBusqueda3.clear();
    VisitanteElegido = 0;
    disableRuns();
}

void HeadToHeadView::disableRuns() {
    CmdGenerar->setEnabled(false);
    CmdInvertir->setEnabled(false);
}

void HeadToHeadView::showFixture(const QString& home, const QString& away) {
    const BusyCursor busy;
    for (const MeetingGroup& group : m_groups)
        for (ListBox* list : group)
            list->clear();

    // These follow the order being shown, not the pickers: after onInvert(), TextoBusqueda2 holds
    // the club picked as the visitor.
    m_state.TextoBusqueda2 = home;
    m_state.TextoBusqueda3 = away;
    // The keys are optional so that a name without a club can be told apart from any number. The
    // test below is for presence, so a key of 0 would still count as a club.
    const std::optional<int> homeKey = clubKeyOf(m_state.Equipos, home);
    const std::optional<int> awayKey = clubKeyOf(m_state.Equipos, away);
    FrameTitle::set(Frame3, QStringLiteral("Historico del enfrentamiento ") + home +
                                QStringLiteral(" y ") + away);

    // Without a club on either side there is no fixture to walk.
    FixtureMeetings meetings;
    if (homeKey && awayKey)
        meetings = fixtureMeetings(m_state.RsPartidos, *homeKey, *awayKey);
    // This looks at all the meetings found, not at those that get a place in the lists, so the
    // summary does not depend on how many rows fit.
    HayPartidos = meetings.rows.empty() ? 0 : 1;
    for (std::size_t i = 0; i < meetings.rows.size(); ++i) {
        // Rows are numbered from 1 for groupOfRow(), so index 0 is passed as 1. A negative group
        // means the row has no place in the listing, and it is passed over.
        const int g = FixtureHistory::groupOfRow(static_cast<int>(i) + 1);
        if (g < 0)
            continue;
        const FixtureMeetings::Row& row = meetings.rows[i];
        const MeetingGroup& group = m_groups[g];
        // One item goes to each of the group's four lists per meeting, so an index means the same
        // match in all of them.
        group[0]->addItem(row.season);
        group[1]->addItem(row.matchday);
        group[2]->addItem(row.homeGoals);
        group[3]->addItem(row.awayGoals);
    }

    // Clearing comes before the test, so a pair with no meetings does not keep the previous pair's
    // summary.
    LstEstad6->clear();
    LstEstad62->clear();
    if (HayPartidos == 1) {
        // The names are passed in the order shown, so an inverted run gets its summary with the
        // sides exchanged too.
        const FixtureHistory::Summary summary = meetings.history.summary(home, away);
        LstEstad6->addItems(summary.labels);
        LstEstad62->addItems(summary.values);
    }
}
