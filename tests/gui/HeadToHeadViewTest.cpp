// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/WorkedFixtureExample.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

// The ids under which the clubs are added to the fixture and which go into the match keys.
enum Club { Betis = 1, Sevilla = 2, Sestao = 3 };

using Scores = std::vector<std::pair<int, int>>;

// The season and matchday of the i-th meeting (from 0) of a fixture, in key order.
QString seasonOf(int i) {
    // Thirty meetings fill a season: i = 29 is still 1929, i = 30 is 1930 and i = 99 is 1932.
    return QString::number(1929 + i / 30);
}

// Matchdays count from 1 and start again with each season: i = 25 gives 26, i = 30 gives 1 and i =
// 99 gives 10.
int matchdayOf(int i) {
    return i % 30 + 1;
}

// Three clubs and no matches. Two names share the start "Se", so typing two letters does not
// always leave a single club to choose from.
LeagueFixture clubs() {
    LeagueFixture fixture;
    fixture.addClub(Betis, "Betis");
    fixture.addClub(Sevilla, "Sevilla");
    fixture.addClub(Sestao, "Sestao");
    return fixture;
}

// Each pair holds the home goals and then the away goals. Every call starts at the first matchday
// of 1929; calls for different fixtures do not collide, because the clubs are part of the key.
void addMeetings(LeagueFixture& fixture, int home, int away, const Scores& scores) {
    for (int i = 0; i < static_cast<int>(scores.size()); ++i)
        fixture.addMatch(LeagueFixture::matchKey(seasonOf(i), matchdayOf(i), home, away),
                         scores[i].first, scores[i].second);
}

Scores homeWins(int count) {
    return Scores(count, {1, 0});
}

} // namespace

// Each test fills a LeagueFixture of its own and then opens the window on it. The controls ending
// in 7 and 5 (text box and list) choose the home club, those ending in 8 and 6 the away club.
class HeadToHeadViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void startsEmptyWithButtonsDisabled();
    void workedExample();
    void groups_data();
    void groups();
    void invertTwiceThenGenerate();
    void newPickRunsAtOnce();
    void otherSideIsExcluded();
    void okResetsOneSideAndKeepsTheResult();
    void runWithoutSelectionShowsNothing();
    void meetingWithoutScoreCountsNowhere();
    void fixtureNeverPlayed();

private:
    // Picks the two clubs as a user does: types the name's start, clicks the name.
    void pick(const char* box, const char* list, const QString& club);
    void pickBoth(const QString& home, const QString& away);
    QStringList column(const char* name) const;
    QString frame3Title() const;
};

// A QVERIFY that fails here marks the test as failed but returns from this helper only, so the
// calling test goes on to its next line.
void HeadToHeadViewTest::pick(const char* boxName, const char* listName, const QString& club) {
    TextBox* box = control<TextBox>(boxName);
    ListBox* list = control<ListBox>(listName);
    QVERIFY(box && list);
    // Typing adds to what the box holds, so letters from an earlier pick have to go first.
    box->clear();
    // "Se" brings up both Sevilla and Sestao, which is why the click below asks for the full name.
    typeText(box, club.left(2));
    QVERIFY2(clickItem(list, club), qPrintable(club));
}

// The home club is picked first, so the result appears with the second pick, once both sides are
// chosen.
void HeadToHeadViewTest::pickBoth(const QString& home, const QString& away) {
    pick("TxtEquipo7", "LstEscoge5", home);
    pick("TxtEquipo8", "LstEscoge6", away);
}

// An unknown name gives one entry and not an empty list. Otherwise a misspelt name would pass
// every check that a list is empty.
QStringList HeadToHeadViewTest::column(const char* name) const {
    const ListBox* list = control<ListBox>(name);
    return list ? list->items() : QStringList{QStringLiteral("no list")};
}

QString HeadToHeadViewTest::frame3Title() const {
    const QGroupBox* frame = control<QGroupBox>("Frame3");
    return frame ? frame->title() : QString();
}

void HeadToHeadViewTest::startsEmptyWithButtonsDisabled() {
    LeagueFixture fixture = clubs();
    QVERIFY(openWindow(fixture));
    // The caption of one frame serves both sides, and the runs of 8 and 54 spaces are part of the
    // expected text.
    const QString caption = QString(8, u' ') + QStringLiteral("Elije Equipo Local") +
                            QString(54, u' ') + QStringLiteral("Elige Equipo Visitante");
    QCOMPARE(control<QGroupBox>("Frame2")->title(), caption);
    // The title stays at the control's own name until a first result replaces it.
    QCOMPARE(frame3Title(), QStringLiteral("Frame3"));
    QVERIFY(!control<QPushButton>("CmdGenerar")->isEnabled());
    QVERIFY(!control<QPushButton>("CmdInvertir")->isEnabled());
    for (const char* ok : {"CmdOK5", "CmdOK6"})
        QCOMPARE(control<QPushButton>(ok)->text(), QStringLiteral("Ok"));
    QVERIFY(column("LstTemp6").isEmpty());
    QVERIFY(column("LstEstad6").isEmpty());
}

void HeadToHeadViewTest::workedExample() {
    LeagueFixture fixture = clubs();
    // These are meetings 0 to 3, so they fall on matchdays 1 to 4 of 1929.
    addMeetings(fixture, Betis, Sevilla, {{2, 1}, {0, 0}, {1, 3}, {1, 0}});
    // The reverse fixture must not get into the result; its score of 5-5 would be easy to spot in
    // the columns.
    addMeetings(fixture, Sevilla, Betis, {{5, 5}});
    QVERIFY(openWindow(fixture));

    pick("TxtEquipo7", "LstEscoge5", QStringLiteral("Betis"));
    // One side alone is not enough to enable the buttons.
    QVERIFY(!control<QPushButton>("CmdGenerar")->isEnabled());
    pick("TxtEquipo8", "LstEscoge6", QStringLiteral("Sevilla"));
    QVERIFY(control<QPushButton>("CmdGenerar")->isEnabled());
    QVERIFY(control<QPushButton>("CmdInvertir")->isEnabled());

    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Betis y Sevilla"));
    QCOMPARE(column("LstTemp6"), (QStringList{"1929", "1929", "1929", "1929"}));
    // Matchdays are shown with two digits, unlike the plain numbers of the goals.
    QCOMPARE(column("LstJorn6"), (QStringList{"01", "02", "03", "04"}));
    QCOMPARE(column("LstCasa6"), (QStringList{"2", "0", "1", "1"}));
    QCOMPARE(column("LstFuera6"), (QStringList{"1", "0", "3", "0"}));
    // The expected summary comes from a shared helper, so the four scores above have to stay in
    // step with it.
    QCOMPARE(column("LstEstad6"), WorkedFixtureExample::summaryLabels());
    QCOMPARE(column("LstEstad62"), WorkedFixtureExample::summaryValues());
}

// The sizes are those of the four groups of columns, which hold 25 meetings each. The rows lie on
// the edges: a full group, the first meeting of the next one, and more than the 100 that fit.
void HeadToHeadViewTest::groups_data() {
    QTest::addColumn<int>("meetings");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("25 fill group 1") << 25 << QList<int>{25, 0, 0, 0};
    QTest::newRow("26th opens group 2") << 26 << QList<int>{25, 1, 0, 0};
    QTest::newRow("76th opens group 4") << 76 << QList<int>{25, 25, 25, 1};
    QTest::newRow("100 fill all") << 100 << QList<int>{25, 25, 25, 25};
    QTest::newRow("beyond 100 counted only") << 107 << QList<int>{25, 25, 25, 25};
}

void HeadToHeadViewTest::groups() {
    QFETCH(int, meetings);
    QFETCH(QList<int>, sizes);
    LeagueFixture fixture = clubs();
    // Every meeting ends 1-0, so the number of wins and the longest run both equal the number of
    // meetings.
    addMeetings(fixture, Betis, Sevilla, homeWins(meetings));
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));

    // One row for each group, in the order in which they fill; its four lists must always have the
    // same length.
    const char* const lists[4][4] = {
        {"LstTemp6", "LstJorn6", "LstCasa6", "LstFuera6"},
        {"LstTemp62", "LstJorn62", "LstCasa62", "LstFuera62"},
        {"LstTemp63", "LstJorn63", "LstCasa63", "LstFuera63"},
        {"LstTemp64", "LstJorn64", "LstCasa64", "LstFuera64"},
    };
    for (int g = 0; g < 4; ++g)
        for (const char* name : lists[g])
            QCOMPARE(column(name).size(), sizes[g]);
    // Each group goes on where the one before stopped, in key order.
    if (meetings > 25) {
        // Meeting 25 is the first of group 2: season 1929, matchday 26.
        QCOMPARE(column("LstTemp62").first(), seasonOf(25));
        QCOMPARE(column("LstJorn62").first(), QStringLiteral("26"));
    }
    if (meetings >= 100) {
        // The last row shown is meeting 99, also when there are 107: season 1932, matchday 10.
        QCOMPARE(column("LstTemp64").last(), seasonOf(99));
        // A plain number works here because 10 has two digits; a matchday below 10 would need its
        // leading zero.
        QCOMPARE(column("LstJorn64").last(), QString::number(matchdayOf(99)));
    }
    // Taken from the summary, the total is 107 in the last data row, although the lists stop at
    // 100. value() gives an empty string for a missing entry, so a short summary fails the
    // comparison instead of stopping the program.
    const QStringList summary = column("LstEstad62");
    QCOMPARE(summary.value(0), QString::number(meetings));
    QCOMPARE(summary.value(1), QStringLiteral("%1 - 100 %").arg(meetings));
    QCOMPARE(summary.value(9), QString::number(meetings)); // the home wins' run
}

void HeadToHeadViewTest::invertTwiceThenGenerate() {
    LeagueFixture fixture = clubs();
    // The two directions differ in the number of meetings and in the scores, so the columns show
    // which one ran.
    addMeetings(fixture, Betis, Sevilla, {{2, 0}});
    addMeetings(fixture, Sevilla, Betis, {{1, 1}, {3, 2}});
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));
    QCOMPARE(column("LstCasa6"), QStringList{"2"});

    // The second press has to give the same result as the first: the button puts the right-hand
    // club at home and does not swap back and forth.
    for (int press = 0; press < 2; ++press) {
        clickButton(control<QPushButton>("CmdInvertir"));
        QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Sevilla y Betis"));
        QCOMPARE(column("LstCasa6"), (QStringList{"1", "3"}));
        QCOMPARE(column("LstFuera6"), (QStringList{"1", "2"}));
        QCOMPARE(column("LstEstad6").value(1), QStringLiteral("Ganados Sevilla"));
        // Sevilla at home drew 1-1 and won 3-2, so it has one win in two meetings.
        QCOMPARE(column("LstEstad62").value(1), QStringLiteral("1 - 50 %"));
    }
    // This goes back to the order of the picks, whatever the other button showed last.
    clickButton(control<QPushButton>("CmdGenerar"));
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Betis y Sevilla"));
    QCOMPARE(column("LstCasa6"), QStringList{"2"});
    QCOMPARE(column("LstEstad62").value(0), QStringLiteral("1"));
}

void HeadToHeadViewTest::newPickRunsAtOnce() {
    LeagueFixture fixture = clubs();
    // Each fixture starts with a different number of home goals (2, 4, 9 and 7), so LstCasa6 alone
    // tells which one is shown.
    addMeetings(fixture, Betis, Sevilla, {{2, 0}});
    addMeetings(fixture, Betis, Sestao, {{4, 4}, {0, 1}});
    addMeetings(fixture, Sestao, Betis, {{9, 0}});
    addMeetings(fixture, Sevilla, Sestao, {{7, 0}});
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));

    // Another away club from the list as it stands.
    QVERIFY(clickItem(control<ListBox>("LstEscoge6"), QStringLiteral("Sestao")));
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Betis y Sestao"));
    QCOMPARE(column("LstCasa6"), (QStringList{"4", "0"}));

    // Another home club, typed and picked after "Invertir": the left-hand club is at home.
    clickButton(control<QPushButton>("CmdInvertir"));
    // Sestao is on the right and Betis on the left, so inverting shows Sestao at home, with its
    // 9-0.
    QCOMPARE(column("LstCasa6"), QStringList{"9"});
    // The inversion does not last: the new pick shows Sevilla against Sestao and not the other way
    // round.
    pick("TxtEquipo7", "LstEscoge5", QStringLiteral("Sevilla"));
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Sevilla y Sestao"));
    QCOMPARE(column("LstCasa6"), QStringList{"7"});
}

void HeadToHeadViewTest::otherSideIsExcluded() {
    LeagueFixture fixture = clubs();
    QVERIFY(openWindow(fixture));
    TextBox* home = control<TextBox>("TxtEquipo7");
    TextBox* away = control<TextBox>("TxtEquipo8");

    // Nothing chosen on the other side: nothing is left out.
    typeText(home, QStringLiteral("s"));
    // A small "s" finds both names, so case does not matter. Betis ends in "s" and is not listed,
    // so the start of the name has to match. Sestao comes first although it was added after
    // Sevilla.
    QCOMPARE(column("LstEscoge5"), (QStringList{"Sestao", "Sevilla"}));

    typeText(away, QStringLiteral("se"));
    QVERIFY(clickItem(control<ListBox>("LstEscoge6"), QStringLiteral("Sevilla")));
    // Without this the box would hold "ss", which no club starts with.
    home->clear();
    typeText(home, QStringLiteral("s"));
    QCOMPARE(column("LstEscoge5"), QStringList{"Sestao"});

    // The exclusion follows the other side's choice at each refill.
    QVERIFY(clickItem(control<ListBox>("LstEscoge5"), QStringLiteral("Sestao")));
    // Clearing and typing again makes the away list refill, now with Sestao chosen on the home
    // side.
    away->clear();
    typeText(away, QStringLiteral("s"));
    QCOMPARE(column("LstEscoge6"), QStringList{"Sevilla"});
}

void HeadToHeadViewTest::okResetsOneSideAndKeepsTheResult() {
    LeagueFixture fixture = clubs();
    addMeetings(fixture, Betis, Sevilla, {{2, 0}});
    addMeetings(fixture, Sestao, Sevilla, {{3, 3}});
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));

    // This is the home side's button. It empties the home box and list, puts the focus back in the
    // box and disables both run buttons, while the last result stays on show.
    clickButton(control<QPushButton>("CmdOK5"));
    QVERIFY(control<TextBox>("TxtEquipo7")->text().isEmpty());
    QVERIFY(column("LstEscoge5").isEmpty());
    QVERIFY(control<TextBox>("TxtEquipo7")->hasFocus());
    QVERIFY(!control<QPushButton>("CmdGenerar")->isEnabled());
    QVERIFY(!control<QPushButton>("CmdInvertir")->isEnabled());
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Betis y Sevilla"));
    QCOMPARE(column("LstCasa6"), QStringList{"2"});
    QCOMPARE(column("LstEstad62").value(0), QStringLiteral("1"));
    // The box still holds the two letters that pick typed; clicking a club in the list does not
    // write its name there.
    QCOMPARE(control<TextBox>("TxtEquipo8")->text(), QStringLiteral("Se"));

    // The away side is still chosen, so a new home pick runs at once.
    pick("TxtEquipo7", "LstEscoge5", QStringLiteral("Sestao"));
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Sestao y Sevilla"));
    QCOMPARE(column("LstCasa6"), QStringList{"3"});

    // After the away side's Ok, one pick is not enough.
    clickButton(control<QPushButton>("CmdOK6"));
    // Only the away side is reset now. The result on show is still the one of Sestao and Sevilla.
    QVERIFY(control<TextBox>("TxtEquipo8")->text().isEmpty());
    QVERIFY(column("LstEscoge6").isEmpty());
    // The home club changes to Betis, but without an away club nothing runs, so the title checked
    // next is the old one.
    pick("TxtEquipo7", "LstEscoge5", QStringLiteral("Betis"));
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Sestao y Sevilla"));
    QVERIFY(!control<QPushButton>("CmdGenerar")->isEnabled());
}

void HeadToHeadViewTest::runWithoutSelectionShowsNothing() {
    LeagueFixture fixture = clubs();
    addMeetings(fixture, Betis, Sevilla, {{2, 0}});
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));

    // Typing refills the home list and drops its selection; the buttons stay enabled.
    typeText(control<TextBox>("TxtEquipo7"), QStringLiteral("t"));
    // The box now holds "Bet", so Betis is listed again but not selected, and the run has no home
    // club.
    clickButton(control<QPushButton>("CmdGenerar"));
    // The missing name leaves two spaces in a row. The title is still rewritten, while the columns
    // and the summary are emptied.
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento  y Sevilla"));
    QVERIFY(column("LstTemp6").isEmpty());
    QVERIFY(column("LstCasa6").isEmpty());
    QVERIFY(column("LstEstad6").isEmpty());
    QVERIFY(column("LstEstad62").isEmpty());
    clickButton(control<QPushButton>("CmdInvertir"));
    // With the sides swapped the missing name comes last, so the title ends in a space.
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Sevilla y "));
    QVERIFY(column("LstEstad6").isEmpty());
}

void HeadToHeadViewTest::meetingWithoutScoreCountsNowhere() {
    LeagueFixture fixture = clubs();
    // A nullptr stands for a goal count that is absent, which is not the same as 0. Matchday 1
    // lacks the home goals and matchday 3 the away goals.
    fixture.addMatch(LeagueFixture::matchKey("1929", 1, Betis, Sevilla), nullptr, 1);
    fixture.addMatch(LeagueFixture::matchKey("1929", 2, Betis, Sevilla), 2, 0);
    fixture.addMatch(LeagueFixture::matchKey("1929", 3, Betis, Sevilla), 0, nullptr);
    fixture.addMatch(LeagueFixture::matchKey("1930", 1, Betis, Sevilla), 1, 0);
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));

    // All four meetings keep their row, with an empty text where the goals are missing. The
    // summary below counts just 2-0 and 1-0: two wins out of two give "2 - 100 %".
    QCOMPARE(column("LstCasa6"), (QStringList{"", "2", "0", "1"}));
    QCOMPARE(column("LstFuera6"), (QStringList{"1", "0", "", "0"}));
    // Two meetings count, and the home win run goes on across the one without a score.
    QCOMPARE(column("LstEstad62"),
             (QStringList{"2", "2 - 100 %", "0 - 0 %", "0 - 0 %", "3", "0", " ", " ", " ", "2", "0",
                          "0", "0", "2", "2", "0", "0", "2"}));
}

void HeadToHeadViewTest::fixtureNeverPlayed() {
    LeagueFixture fixture = clubs();
    // Only the opposite direction was played, so the chosen fixture has no meetings although the
    // two clubs have met.
    addMeetings(fixture, Sevilla, Betis, {{1, 0}});
    QVERIFY(openWindow(fixture));
    pickBoth(QStringLiteral("Betis"), QStringLiteral("Sevilla"));
    QCOMPARE(frame3Title(), QStringLiteral("Historico del enfrentamiento Betis y Sevilla"));
    QVERIFY(column("LstTemp6").isEmpty());
    QVERIFY(column("LstEstad6").isEmpty());
    QVERIFY(column("LstEstad62").isEmpty());
    // An empty result does not disable the button, so the user can still go on to the direction
    // that was played.
    QVERIFY(control<QPushButton>("CmdInvertir")->isEnabled());
}

QTEST_MAIN(HeadToHeadViewTest)
#include "HeadToHeadViewTest.moc"
