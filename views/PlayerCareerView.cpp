// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PlayerCareerView.h"

#include "core/PickerSearch.h"
#include "core/PlayerCareer.h"
#include "core/PlayerCareerLayout.h"
#include "core/WindowState.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Picker.h"
#include "ui/PictureBox.h"
#include "ui/PictureFiles.h"
#include "ui/TableExport.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QGroupBox>

using namespace Layout;

namespace {

// Layout in twips.
constexpr int pickerLeft = 240;
// The name box and its button stand side by side with 40 twips between them, so the list below
// them is 2700 + 40 + 500 = 3240 wide.
constexpr int boxWidth = 2700;
constexpr int okWidth = 500;
constexpr int pickerWidth = boxWidth + 40 + okWidth;
constexpr int frameHeight = 9560;

// One goal row is 210 twips high; 37 of them and the list's border.
constexpr int goalsTop = 300;
// 37 rows of 210 make 7770, and 60 more for the border gives 7830.
constexpr int goalsHeight = 7830;
constexpr int seasonWidth = 600;
constexpr int matchdayWidth = 450;
constexpr int goalWidth = 450;
// A group's three columns take 600 + 450 + 450 = 1500, which leaves 120 between one group and the
// next.
constexpr int groupPitch = 1620;
// The last group takes every row beyond the others, so it scrolls: room for its scroll bar.
constexpr int scrollBarWidth = 250;
// With five groups this is 240 + 5 * 1620 + 250 = 8590. The photo's place follows from it, so a
// change to the pitch or the scroll bar moves both.
constexpr int summaryLeft = 240 + PlayerCareerLayout::groupCount * groupPitch + scrollBarWidth;
constexpr int clubWidth = 2900;
constexpr int seasonSummaryWidth = 700;
constexpr int photoLeft = summaryLeft + clubWidth + seasonSummaryWidth + 150;
// What the season summary shows stays under the total and inside the frame.
constexpr int summaryShownTop = goalsTop + 260 + 300 + 120;
constexpr int summaryShownBottom = frameHeight - 120;

} // namespace

// The picker comes first because buildGoals places its frame by the measures of Frame6. A pick in
// the picker and a call of pickPlayer both end in onPlayerPicked, which clears and refills the
// goal groups, the season summary, the photo and the total.
PlayerCareerView::PlayerCareerView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPicker();
    buildGoals();
}

void PlayerCareerView::buildPicker() {
    Frame6 = Controls::frame(this, "Frame6", QStringLiteral("Elije Jugador"),
                             {margin, margin, pickerWidth + 2 * pickerLeft, frameHeight});
    // The names and the places are in the same order: text box, button, list. The list runs from
    // 690 to 9440, which is 120 above the frame's bottom. The search reads the player names from
    // the state at each call, so it works on the names held at that time.
    m_picker = new Picker(
        Frame6, {"TxtJug7", "CmdOk7", "LstJug7"},
        {{pickerLeft, 330, boxWidth, smallBoxHeight},
         {pickerLeft + boxWidth + 40, 330, okWidth, smallBoxHeight},
         {pickerLeft, 690, pickerWidth, frameHeight - 810}},
        [this](const QString& typed) { return PickerSearch::players(m_state.playerNames, typed); });
    connect(m_picker, &Picker::picked, this, &PlayerCareerView::onPlayerPicked);
    // An emptied picker leaves no player to show, so onOk clears the lists.
    connect(m_picker, &Picker::emptied, this, &PlayerCareerView::onOk);
}

void PlayerCareerView::buildGoals() {
    const int frameLeft = Twips::left(Frame6) + Twips::width(Frame6) + margin;
    Frame7 = Controls::frame(
        this, "Frame7", QStringLiteral("Todos los Goles del Jugador"),
        {frameLeft, margin, photoLeft + PlayerCareerLayout::photoAreaWidth + 150, frameHeight});

    static constexpr const char* names[PlayerCareerLayout::groupCount][3] = {
        {"List1", "List2", "List3"},    {"List10", "List11", "List12"},
        {"List13", "List14", "List15"}, {"List16", "List17", "List18"},
        {"List19", "List20", "List21"},
    };
    std::vector<std::vector<ListBox*>> groups;
    for (int g = 0; g < PlayerCareerLayout::groupCount; ++g) {
        // Group 4, the last of five, starts at 6720. Its goals column is 250 wider, so it ends at
        // 8470, 120 before the summary.
        const int left = 240 + g * groupPitch;
        const bool last = g == PlayerCareerLayout::groupCount - 1;
        // A reference, so that the lists are stored in m_groups, where onPlayerPicked and
        // clearGoalLists find them.
        GoalGroup& group = m_groups[g];
        group[0] = Controls::list(Frame7, names[g][0], {left, goalsTop, seasonWidth, goalsHeight});
        group[1] = Controls::list(Frame7, names[g][1],
                                  {left + seasonWidth, goalsTop, matchdayWidth, goalsHeight});
        group[2] = Controls::list(Frame7, names[g][2],
                                  {left + seasonWidth + matchdayWidth, goalsTop,
                                   goalWidth + (last ? scrollBarWidth : 0), goalsHeight});
        groups.emplace_back(group.begin(), group.end());
    }
    // The groups are one table continued from left to right, so they are linked and exported as a
    // whole and not one by one.
    ColumnTable::linkGroups(groups);
    TableExport::columns(groups,
                         {QStringLiteral("Temp"), QStringLiteral("Jorn"), QStringLiteral("Goles")});

    Controls::label(Frame7, "LblTotalGoles", QStringLiteral("Total Goles"),
                    {summaryLeft, goalsTop, 1200, headerHeight});
    Text4 = Controls::textBox(Frame7, "Text4", QString(),
                              {summaryLeft, goalsTop + 260, 1200, smallBoxHeight});
    Text4->setReadOnly(true);

    // A first place, for no rows; placeSummary sets it again for each player once his number of
    // seasons is known.
    const int top = PlayerCareerLayout::summaryTop(0);
    const int height = PlayerCareerLayout::summaryHeight(0);
    LstNJug = Controls::list(Frame7, "LstNJug", {summaryLeft, top, clubWidth, height});
    LstAJug = Controls::list(Frame7, "LstAJug",
                             {summaryLeft + clubWidth, top, seasonSummaryWidth, height});
    ColumnTable::link({LstNJug, LstAJug});
    TableExport::columns({{LstNJug, LstAJug}}, {QStringLiteral("Equipo"), QStringLiteral("Temp")});

    ImgFotoJug7 = Controls::picture(Frame7, "ImgFotoJug7",
                                    {photoLeft, goalsTop, PlayerCareerLayout::photoAreaWidth, 4000},
                                    PictureFit::OwnSize);
}

// The name must be put in the picker first, because onPlayerPicked takes no argument and reads it
// back from there.
void PlayerCareerView::pickPlayer(const QString& player) {
    m_picker->showPicked(player);
    onPlayerPicked();
}

void PlayerCareerView::onPlayerPicked() {
    // Held in a named local so that it lasts until the method returns, through the lookup and the
    // filling of the lists.
    const BusyCursor busy;
    const QString player = m_picker->pickedName();
    clearGoalLists();

    const PlayerCareer career = playerCareer(m_state.RsJugador, m_state.Equipos, player);
    for (std::size_t row = 0; row < career.goalRows.size(); ++row) {
        const PlayerCareer::GoalRow& goal = career.goalRows[row];
        // The row's index in the whole career decides its group, so the rows must be added in
        // order to read down one group and on into the next.
        const GoalGroup& group = m_groups[PlayerCareerLayout::groupOfRow(static_cast<int>(row))];
        group[0]->addItem(goal.season);
        group[1]->addItem(goal.matchday);
        group[2]->addItem(goal.goals);
    }
    for (const PlayerCareer::SeasonRow& season : career.seasons) {
        LstNJug->addItem(season.club);
        LstAJug->addItem(season.season);
    }
    placeSummary(static_cast<int>(career.seasons.size()));
    showPhoto(player);
    Text4->setText(QString::number(career.total));
}

void PlayerCareerView::placeSummary(int rows) {
    // The laid-out place is too low for one or two rows and runs past the frame from about 21;
    // what shows holds every row that fits in the frame.
    const int rowsPixels =
        rows > 0 ? rows * LstNJug->rowHeight() + 2 * LstNJug->frameWidth() + 1 : 0;
    // Both lists get the same top, height and bounds, or the club and the season of a row would no
    // longer stand level.
    for (ListBox* list : {LstNJug, LstAJug}) {
        Twips::setTop(list, PlayerCareerLayout::summaryTop(rows));
        Twips::setHeight(list, PlayerCareerLayout::summaryHeight(rows));
        Twips::setShownBounds(list, summaryShownTop, Twips::fromPixels(rowsPixels),
                              summaryShownBottom);
    }
}

void PlayerCareerView::showPhoto(const QString& player) {
    PictureFiles::showJpg(ImgFotoJug7, m_state.folder, player);
    // At its own size first; a photo wider than the photo area is scaled down to fit it.
    ImgFotoJug7->setStretch(false);
    // Measured after stretching is turned off, so that the size is this photo's own and not the
    // one the previous photo was scaled to.
    const PlayerCareerLayout::PhotoSize size =
        PlayerCareerLayout::photoSize(Twips::width(ImgFotoJug7), Twips::height(ImgFotoJug7));
    if (size.stretch) {
        // Without stretching, the control keeps the photo's own size; the smaller size takes
        // effect together with the stretch set next.
        Twips::setSize(ImgFotoJug7, size.width, size.height);
        ImgFotoJug7->setStretch(true);
    }
}

// Also drops the search text kept in the shared state, so that it doesn't outlast the emptied
// picker.
void PlayerCareerView::onOk() {
    m_state.TextoBusqueda.clear();
    clearGoalLists();
}

// Clears the goal groups and the summary together, since both describe the same player.
// onPlayerPicked calls it before adding rows, as addItem would otherwise put them after the last
// player's.
void PlayerCareerView::clearGoalLists() {
    for (const GoalGroup& group : m_groups)
        for (ListBox* list : group)
            list->clear();
    LstNJug->clear();
    LstAJug->clear();
}
