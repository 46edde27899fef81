// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

// These tests pick one player on his tab and check how his goal rows are laid out, summed and
// summarised. Each test builds its own league, adds goal rows or a photo, and only then opens the
// window and calls pickPlayer. The goal rows fill five groups of three parallel lists, 37 rows to
// a group, with the last group taking the rest. Beside them stand a total and a summary with one
// row for each season, whose size follows the number of seasons.
enum Club { Betis = 1, Sevilla = 2 };

const char* const player = "Zarra";

// The goal lists, group by group: season, matchday, goals.
const char* const groupLists[5][3] = {
    {"List1", "List2", "List3"},    {"List10", "List11", "List12"}, {"List13", "List14", "List15"},
    {"List16", "List17", "List18"}, {"List19", "List20", "List21"},
};

// Pads to two digits, so 8 becomes "08", the form in which goal rows hold their matchday.
QString matchday(int day) {
    return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

// A league where the player can be picked, whatever his goal rows.
LeagueFixture league() {
    LeagueFixture fixture;
    fixture.addClub(Betis, "Betis");
    fixture.addClub(Sevilla, "Sevilla");
    // The squad row is enough to make the player pickable, which lets seasonSummary run with no
    // goal rows at all. Zamora is the second player, for tests that need somebody else's goals or
    // a player without a photo.
    fixture.addSquadRow(player, "1940", "Betis");
    fixture.addSquadRow("Zamora", "1940", "Sevilla");
    return fixture;
}

// `rows` goal rows of 1, 2 or 3 goals, 30 a season from 1940 on.
void addGoalRows(LeagueFixture& fixture, int rows) {
    // Row i falls in season 1940 + i / 30, on matchday i % 30 + 1, with i % 3 + 1 goals. Row 37,
    // for example, is season 1941, matchday "08", 2 goals. The rows are made in season and
    // matchday order, so a row's index is also its place in the lists.
    for (int i = 0; i < rows; ++i)
        fixture.addGoal(QString::number(1940 + i / 30), matchday(i % 30 + 1), Betis, player,
                        i % 3 + 1);
}

} // namespace

class PlayerCareerViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void startsEmpty();
    void groups_data();
    void groups();
    void seasonSummary_data();
    void seasonSummary();
    void longSummaryScrollsInsideTheFrame_data();
    void longSummaryScrollsInsideTheFrame();
    void twoClubsInOneSeason();
    void nullValues();
    void photo_data();
    void photo();
    void okEmptiesTheListsOnly();

private:
    // Needs an open window. A failed check inside returns from this helper only, so the calling
    // test goes on although it is already marked as failed.
    void pickPlayer();
    QStringList column(const char* name) const;
};

void PlayerCareerViewTest::pickPlayer() {
    TextBox* box = control<TextBox>("TxtJug7");
    QVERIFY(box);
    // The lower-case start of the name must find him. "zar" is also the shortest start that leaves
    // Zamora out, since both names begin with "Za".
    typeText(box, QStringLiteral("zar"));
    QCOMPARE(column("LstJug7"), QStringList{player});
    QVERIFY(clickItem(control<ListBox>("LstJug7"), 0));
}

QStringList PlayerCareerViewTest::column(const char* name) const {
    const ListBox* list = control<ListBox>(name);
    // A missing list gives one item instead of none, so a check for an empty list fails on a wrong
    // name rather than passing.
    return list ? list->items() : QStringList{QStringLiteral("no list")};
}

void PlayerCareerViewTest::startsEmpty() {
    LeagueFixture fixture = league();
    QVERIFY(openWindow(fixture));
    QCOMPARE(control<QGroupBox>("Frame6")->title(), QStringLiteral("Elije Jugador"));
    QCOMPARE(control<QGroupBox>("Frame7")->title(), QStringLiteral("Todos los Goles del Jugador"));
    QCOMPARE(control<QPushButton>("CmdOk7")->text(), QStringLiteral("Ok"));
    TextBox* total = control<TextBox>("Text4");
    // The total is blank before a player is picked. A player without goal rows gets "0" instead,
    // as the photo test checks.
    QVERIFY(total->text().isEmpty());
    QVERIFY(total->isReadOnly());
    // The label is looked for by its text among all labels of the frame, so its position and
    // object name do not matter.
    QStringList labels;
    for (const QLabel* label : control<QGroupBox>("Frame7")->findChildren<QLabel*>())
        labels.append(label->text());
    QVERIFY(labels.contains(QStringLiteral("Total Goles")));
    QVERIFY(column("List1").isEmpty());
    QVERIFY(column("LstNJug").isEmpty());
}

// The rows sit on both sides of each limit. Four full groups take 4 * 37 = 148 rows, and with 200
// rows the fifth holds the remaining 52.
void PlayerCareerViewTest::groups_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("37 fill group 1") << 37 << QList<int>{37, 0, 0, 0, 0};
    QTest::newRow("38th opens group 2") << 38 << QList<int>{37, 1, 0, 0, 0};
    QTest::newRow("148 fill four") << 148 << QList<int>{37, 37, 37, 37, 0};
    QTest::newRow("149th opens group 5") << 149 << QList<int>{37, 37, 37, 37, 1};
    QTest::newRow("group 5 has no limit") << 200 << QList<int>{37, 37, 37, 37, 52};
}

void PlayerCareerViewTest::groups() {
    QFETCH(int, rows);
    QFETCH(QList<int>, sizes);
    LeagueFixture fixture = league();
    addGoalRows(fixture, rows);
    // Another player's goals in the same season and matchday. If they were not filtered out, the
    // total would be 9 too high and a group one row too long.
    fixture.addGoal("1940", "01", Sevilla, "Zamora", 9);
    QVERIFY(openWindow(fixture));
    pickPlayer();

    int goals = 0;
    // The goals repeat as 1, 2, 3, so every three rows add 6: 37 rows give 12 * 6 + 1 = 73.
    for (int i = 0; i < rows; ++i)
        goals += i % 3 + 1;
    QCOMPARE(control<TextBox>("Text4")->text(), QString::number(goals));
    // All three lists of a group must have the same length, or a season would no longer stand
    // beside its matchday and goals.
    for (int g = 0; g < 5; ++g)
        for (const char* name : groupLists[g])
            QCOMPARE(column(name).size(), sizes[g]);
    // Each group goes on where the one before stopped.
    if (rows > 37) {
        // The first row of group 2 has index 37: 37 / 30 = 1 gives 1941, 37 % 30 + 1 = 8 gives
        // "08", and 37 % 3 + 1 gives 2 goals.
        QCOMPARE(column("List10").first(), QStringLiteral("1941"));
        QCOMPARE(column("List11").first(), matchday(8));
        QCOMPARE(column("List12").first(), QStringLiteral("2"));
    }
    if (rows > 148) {
        // Index 148 opens group 5: season 1944, matchday "29".
        QCOMPARE(column("List19").first(), QString::number(1940 + 148 / 30));
        QCOMPARE(column("List20").first(), matchday(148 % 30 + 1));
    }
    // A last group longer than its lists scrolls as one: its rows stay side by side.
    if (sizes[4] > 37) {
        QScrollBar* bar = control<ListBox>("List21")->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0); // once the list has laid out its rows
        // Only the goals list is moved. The season and matchday lists have to follow it.
        bar->setValue(bar->maximum());
        for (const char* name : {"List19", "List20"})
            QCOMPARE(control<ListBox>(name)->verticalScrollBar()->value(), bar->value());
    }
}

// Positions are in twips. Each season moves the top up by 160 from 6900, and the height is 300 for
// each season less 200: three seasons give 6900 - 480 = 6420 and 900 - 200 = 700. With no seasons
// the height is 0, not -200.
void PlayerCareerViewTest::seasonSummary_data() {
    QTest::addColumn<int>("seasons");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::newRow("no goal rows: height 0") << 0 << 6900 << 0;
    QTest::newRow("one season") << 1 << 6740 << 100;
    QTest::newRow("three seasons") << 3 << 6420 << 700;
    QTest::newRow("twelve seasons") << 12 << 4980 << 3400;
}

void PlayerCareerViewTest::seasonSummary() {
    QFETCH(int, seasons);
    QFETCH(int, top);
    QFETCH(int, height);
    LeagueFixture fixture = league();
    QStringList years;
    for (int s = 0; s < seasons; ++s) {
        const QString year = QString::number(1940 + s);
        years.append(year);
        // Two goal rows in each season must give one summary row, while the total counts both: 1 +
        // 2 = 3 a season.
        fixture.addGoal(year, "04", Sevilla, player, 1);
        fixture.addGoal(year, "09", Sevilla, player, 2);
    }
    QVERIFY(openWindow(fixture));
    pickPlayer();

    QCOMPARE(column("LstAJug"), years);
    QCOMPARE(column("LstNJug"), QStringList(seasons, QStringLiteral("Sevilla")));
    QCOMPARE(control<TextBox>("Text4")->text(), QString::number(3 * seasons));
    // Both lists need the same top and height, so that each club stays level with its year.
    for (const char* name : {"LstNJug", "LstAJug"}) {
        const ListBox* list = control<ListBox>(name);
        QCOMPARE(Twips::top(list), top);
        QCOMPARE(Twips::height(list), height);
    }
}

// At 160 twips a season, 41 seasons would put the top at 340 and 72 would put it at -4620, so the
// steps checked in seasonSummary cannot simply go on for these lengths.
void PlayerCareerViewTest::longSummaryScrollsInsideTheFrame_data() {
    QTest::addColumn<int>("seasons");
    QTest::newRow("41 seasons") << 41;
    QTest::newRow("72 seasons") << 72;
}

// However many seasons, the summary stays below the total and inside the frame, and every
// row of it can be reached by scrolling.
void PlayerCareerViewTest::longSummaryScrollsInsideTheFrame() {
    QFETCH(int, seasons);
    LeagueFixture fixture = league();
    for (int s = 0; s < seasons; ++s)
        fixture.addGoal(QString::number(1929 + s), "04", Sevilla, player, 1);
    QVERIFY(openWindow(fixture));
    pickPlayer();
    const QWidget* Text4 = control<TextBox>("Text4");
    const auto* Frame7 = control<QGroupBox>("Frame7");
    QVERIFY(Text4 && Frame7);
    for (const char* name : {"LstNJug", "LstAJug"}) {
        const ListBox* list = control<ListBox>(name);
        // Limiting the height must not drop rows: the list still holds every season.
        QCOMPARE(list->count(), seasons);
        QVERIFY2(list->geometry().top() >= Text4->geometry().bottom(), name);
        QVERIFY2(list->geometry().bottom() <= Frame7->contentsRect().bottom(), name);
    }
    auto* LstAJug = control<ListBox>("LstAJug");
    QScrollBar* bar = LstAJug->verticalScrollBar();
    // The list lays its items out when the event loop comes round.
    QCoreApplication::processEvents();
    QVERIFY(bar->isVisible());
    // visualRect is relative to the viewport, so a row scrolled off the top has a negative top.
    // The row counts as shown only when it is visible in full.
    const auto rowShown = [LstAJug](int row) {
        const QRect rect = LstAJug->visualRect(LstAJug->itemIndex(row));
        return rect.top() >= 0 && rect.bottom() <= LstAJug->viewport()->height();
    };
    bar->setValue(bar->minimum());
    QVERIFY(rowShown(0));
    bar->setValue(bar->maximum());
    QVERIFY(rowShown(seasons - 1));
}

// The summary names one club a season, that of the first row in sorted order. In 1940 this is
// Betis on matchday "03", although Sevilla's "05" was added before it. In 1941 both rows are on
// matchday "01" and Betis again comes first.
void PlayerCareerViewTest::twoClubsInOneSeason() {
    LeagueFixture fixture = league();
    fixture.addGoal("1940", "05", Sevilla, player, 1);
    fixture.addGoal("1940", "03", Betis, player, 2);
    fixture.addGoal("1941", "01", Sevilla, player, 1);
    fixture.addGoal("1941", "01", Betis, player, 1);
    QVERIFY(openWindow(fixture));
    pickPlayer();
    QCOMPARE(column("LstNJug"), (QStringList{"Betis", "Betis"}));
    QCOMPARE(column("LstAJug"), (QStringList{"1940", "1941"}));
    QCOMPARE(column("List2"), (QStringList{"03", "05", "01", "01"}));
    QCOMPARE(control<TextBox>("Text4")->text(), QStringLiteral("5"));
}

void PlayerCareerViewTest::nullValues() {
    LeagueFixture fixture = league();
    // A null goal count keeps its row in the lists, with an empty item, and adds nothing to the
    // total.
    fixture.addGoal("1940", "02", Betis, player, nullptr);
    fixture.addGoal(nullptr, nullptr, Betis, player, 3);
    fixture.addGoal("1941", "07", Sevilla, player, 2);
    QVERIFY(openWindow(fixture));
    pickPlayer();
    // Null sorts first: the row without a season comes first and starts no summary row.
    QCOMPARE(column("List1"), (QStringList{"", "1940", "1941"}));
    QCOMPARE(column("List2"), (QStringList{"", "02", "07"}));
    QCOMPARE(column("List3"), (QStringList{"3", "", "2"}));
    QCOMPARE(column("LstAJug"), (QStringList{"1940", "1941"}));
    QCOMPARE(column("LstNJug"), (QStringList{"Betis", "Sevilla"}));
    // The row without a season still counts: 3 + 0 + 2 = 5.
    QCOMPARE(control<TextBox>("Text4")->text(), QStringLiteral("5"));
}

// 3135 twips is the greatest width shown. At 15 twips a pixel, the first photo is 1800 wide and
// keeps its size, while the second is 6000 wide and is reduced.
void PlayerCareerViewTest::photo_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("narrow: own size") << QSize(120, 160) << false;
    QTest::newRow("wide: scaled to 3135") << QSize(400, 300) << true;
}

void PlayerCareerViewTest::photo() {
    QFETCH(QSize, pixels);
    QFETCH(bool, scaled);
    LeagueFixture fixture = league();
    fixture.addGoal("1940", "01", Betis, player, 1);
    QVERIFY(fixture.addPicture(QStringLiteral("Zarra.jpg"), pixels));
    QVERIFY(openWindow(fixture));
    pickPlayer();

    const PictureBox* image = control<PictureBox>("ImgFotoJug7");
    QVERIFY(image->hasPicture());
    const int width = Twips::fromPixels(pixels.width());
    const int height = Twips::fromPixels(pixels.height());
    if (scaled) {
        // Makes sure the photo really is wider than the limit on the screen in use, since
        // otherwise the scaled case would test nothing.
        QVERIFY(width > 3135);
        QCOMPARE(Twips::width(image), 3135);
        // The height shrinks by the same factor as the width, rounded to the nearest twip: 4500 by
        // 6000 becomes 2351 by 3135.
        QCOMPARE(Twips::height(image), static_cast<int>(std::lround(height * 3135.0 / width)));
    } else {
        QCOMPARE(Twips::width(image), width);
        QCOMPARE(Twips::height(image), height);
    }
    QCOMPARE(image->stretch(), scaled);

    // Another player without a photo: the image is cleared.
    TextBox* box = control<TextBox>("TxtJug7");
    // Ok empties the search box, so "zam" is not typed after the earlier "zar".
    clickButton(control<QPushButton>("CmdOk7"));
    typeText(box, QStringLiteral("zam"));
    QVERIFY(clickItem(control<ListBox>("LstJug7"), QStringLiteral("Zamora")));
    QVERIFY(!image->hasPicture());
    QCOMPARE(control<TextBox>("Text4")->text(), QStringLiteral("0"));
}

void PlayerCareerViewTest::okEmptiesTheListsOnly() {
    LeagueFixture fixture = league();
    // 40 rows reach into group 2 and into a second season. They also fix the values checked at the
    // end: 13 * 6 + 1 = 79 goals, and a summary height of 2 * 300 - 200 = 400.
    addGoalRows(fixture, 40);
    QVERIFY(fixture.addPicture(QStringLiteral("Zarra.jpg")));
    QVERIFY(openWindow(fixture));
    pickPlayer();

    clickButton(control<QPushButton>("CmdOk7"));
    TextBox* box = control<TextBox>("TxtJug7");
    QVERIFY(box->text().isEmpty());
    // The focus returns to the box, so the next name can be typed at once.
    QVERIFY(box->hasFocus());
    QVERIFY(column("LstJug7").isEmpty());
    for (const auto& group : groupLists)
        for (const char* name : group)
            QVERIFY2(column(name).isEmpty(), name);
    QVERIFY(column("LstNJug").isEmpty());
    QVERIFY(column("LstAJug").isEmpty());
    // The total, the photo and the summary's size of the last player stay.
    QCOMPARE(control<TextBox>("Text4")->text(), QStringLiteral("79"));
    QVERIFY(control<PictureBox>("ImgFotoJug7")->hasPicture());
    QCOMPARE(Twips::height(control<ListBox>("LstNJug")), 400);
}

QTEST_MAIN(PlayerCareerViewTest)
#include "PlayerCareerViewTest.moc"
