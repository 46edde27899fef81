// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// The tests drive the matchday tab through its named widgets and compare what its lists show with
// one small league. Before each test row, init opens the window on that league and looks the
// controls up again. A test then enters a season and a matchday with showMatchday, clicks a club
// to fill the scorer and squad lists, and may click a player or the club box to go further. The
// league is shared by the whole run and is written once, so expected values in one test depend on
// rows that serve the others too.
QString key(const char* season, int matchday, int home, int away) {
    return LeagueFixture::matchKey(QString::fromLatin1(season), matchday, home, away);
}

// Alba (1), Bosque (2), Cumbre (3), Duna (4); key 9 is no club. Pepe moves from Alba to
// Bosque during 1950, and one of his squad rows has no season.
void addLeague(LeagueFixture& fixture) {
    // Matches and goals refer to clubs by these numbers, while standings and squad rows use the
    // names, so the two must agree.
    fixture.addClub(1, "Alba");
    fixture.addClub(2, "Bosque");
    fixture.addClub(3, "Cumbre");
    fixture.addClub(4, "Duna");
    fixture.addStanding("1950", "Alba", 3, 35, 50, 30);
    fixture.addStanding("1951", "Alba", 5, 30, 40, 40);
    fixture.addMatch(key("1950", 5, 1, 2), 2, 1);
    // This match covers two gaps at once: home key 9 has no club row and the home score is null.
    // It has to stay beside the complete match of the same matchday, so that a skipped item would
    // shift the lists against each other.
    fixture.addMatch(key("1950", 5, 9, 4), nullptr, 3);
    fixture.addMatch(key("1950", 6, 2, 1), 0, 0);
    fixture.addMatch(key("1951", 3, 1, 3), 2, 0);
    fixture.addMatch(key("1936", 1, 3, 4), 1, 0);
    // Goal rows hold the matchday as two-digit text, while the match keys above are built from a
    // plain number. Pepe scores 2 for Alba here and 1 for Bosque on matchday 20, which gives the 3
    // that the squad lists expect for 1950.
    fixture.addGoal("1950", "05", 1, "Pepe", 2);
    fixture.addGoal("1950", "05", 2, "Luis", 1);
    // A goal row with a null count: the scorer list shows it as an empty item, but the season's
    // sum takes it as 0.
    fixture.addGoal("1950", "05", 1, "Ramón", nullptr);
    fixture.addGoal("1950", "20", 2, "Pepe", 1);
    fixture.addGoal("1951", "01", 2, "Pepe", 4);
    // Ramón has no squad row for 1951, so these two goals appear among the club's scorers of that
    // year but not in his own record.
    fixture.addGoal("1951", "03", 1, "Ramón", 2);
    fixture.addSquadRow("Pepe", "1950", "Alba");
    fixture.addSquadRow("Pepe", "1950", "Bosque");
    fixture.addSquadRow("Ramón", "1950", "Alba");
    fixture.addSquadRow("Luis", "1950", "Bosque");
    fixture.addSquadRow("Pepe", "1951", "Bosque");
    fixture.addSquadRow("Pepe", nullptr, "Cumbre");
}

} // namespace

class MatchdayViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and for data-driven ones before each row, so
    // every row starts from a freshly opened window.
    void init();
    void startUpTexts();
    void matchdayTypedWithOneOrTwoDigits_data();
    void matchdayTypedWithOneOrTwoDigits();
    void seasonPickOffersItsMatchdays_data();
    void seasonPickOffersItsMatchdays();
    void sideShowsScorersAndSquad_data();
    void sideShowsScorersAndSquad();
    void scoringRecordWithTotalRow();
    void clubBoxLeadsToTheClubsScorers();

private:
    bool findControls();
    void showMatchday(const QString& season, const QString& matchday);

    // Qt Test runs all slots on one object, so this fixture lives through the whole run, and
    // whatever a test adds to it stays for the later ones.
    LeagueFixture m_fixture;
    DropDown* CmbTemp3 = nullptr;
    DropDown* CmbJorn3 = nullptr;
    QPushButton* cmdjornada = nullptr;
    ListBox* LstLocal3 = nullptr;
    ListBox* LstGlocal = nullptr;
    ListBox* LstGvisitante = nullptr;
    ListBox* LstVisitante3 = nullptr;
    TextBox* TxtEquipo2 = nullptr;
    ListBox* LstJugador = nullptr;
    ListBox* LstGoljug = nullptr;
    ListBox* LstPlantilla3 = nullptr;
    ListBox* LstTotGol3 = nullptr;
    QGroupBox* Frame4 = nullptr;
};

void MatchdayViewTest::init() {
    // Adding the league again for the next row would double its matches, goals and squad rows, so
    // this happens only on the first call.
    static bool written = false;
    if (!written) {
        addLeague(m_fixture);
        written = true;
    }
    // A failed check in init makes Qt Test skip the test function, so no test works with null
    // controls.
    QVERIFY(openWindow(m_fixture));
    QVERIFY(findControls());
}

bool MatchdayViewTest::findControls() {
    // Each assignment yields the pointer just stored, and && stops at the first null one. The
    // result is true only when every control exists under its name and with the expected type.
    return (CmbTemp3 = control<DropDown>("CmbTemp3")) &&
           (CmbJorn3 = control<DropDown>("CmbJorn3")) &&
           (cmdjornada = control<QPushButton>("cmdjornada")) &&
           (LstLocal3 = control<ListBox>("LstLocal3")) &&
           (LstGlocal = control<ListBox>("LstGlocal")) &&
           (LstGvisitante = control<ListBox>("LstGvisitante")) &&
           (LstVisitante3 = control<ListBox>("LstVisitante3")) &&
           (TxtEquipo2 = control<TextBox>("TxtEquipo2")) &&
           (LstJugador = control<ListBox>("LstJugador")) &&
           (LstGoljug = control<ListBox>("LstGoljug")) &&
           (LstPlantilla3 = control<ListBox>("LstPlantilla3")) &&
           (LstTotGol3 = control<ListBox>("LstTotGol3")) && (Frame4 = control<QGroupBox>("Frame4"));
}

// The user types the season and the matchday into the pickers and presses "Ok".
void MatchdayViewTest::showMatchday(const QString& season, const QString& matchday) {
    // Picking a season puts the matchday back to "1", so the season is entered before the
    // matchday.
    CmbTemp3->setText(season);
    CmbJorn3->setText(matchday);
    clickButton(cmdjornada);
}

void MatchdayViewTest::startUpTexts() {
    // "Equipo" is what the club box holds while no side is chosen. Later tests look for the same
    // text after a new matchday.
    QCOMPARE(TxtEquipo2->text(), QStringLiteral("Equipo"));
    // Frame4 and Frame5 carry their own names as captions until a side or a player is picked.
    const QList<std::pair<const char*, const char*>> frames{{"FraPart1", "Partidos de la Jornada"},
                                                            {"Frapart2", "Goleadores"},
                                                            {"Frame4", "Frame4"},
                                                            {"Frame5", "Frame5"}};
    for (const auto& [name, caption] : frames) {
        QGroupBox* frame = control<QGroupBox>(name);
        QVERIFY(frame);
        QCOMPARE(frame->title(), QString::fromUtf8(caption));
    }
    QVERIFY(items(LstLocal3).isEmpty());
}

// The four lists run in parallel: the items at one index describe one match. On matchday 5, index
// 1 is the match with an empty home name, an empty home score, 3 away goals and Duna.
void MatchdayViewTest::matchdayTypedWithOneOrTwoDigits_data() {
    QTest::addColumn<QString>("matchday");
    QTest::addColumn<QStringList>("home");
    QTest::addColumn<QStringList>("homeGoals");
    QTest::addColumn<QStringList>("awayGoals");
    QTest::addColumn<QStringList>("away");
    // Key 9 has no club: an empty name; a Null score shows as an empty item.
    const QStringList home{"Alba", ""};
    const QStringList homeGoals{"2", ""};
    const QStringList awayGoals{"1", "3"};
    const QStringList away{"Bosque", "Duna"};
    QTest::newRow("5") << QStringLiteral("5") << home << homeGoals << awayGoals << away;
    QTest::newRow("05") << QStringLiteral("05") << home << homeGoals << awayGoals << away;
    // A goalless draw must show "0" on both sides, which keeps a real zero apart from the empty
    // item of a null score.
    QTest::newRow("6") << QStringLiteral("6") << QStringList{"Bosque"} << QStringList{"0"}
                       << QStringList{"0"} << QStringList{"Alba"};
    QTest::newRow("none played") << QStringLiteral("7") << QStringList() << QStringList()
                                 << QStringList() << QStringList();
    // "005" equals 5 as a number but finds nothing, while "05" finds matchday 5.
    QTest::newRow("three characters") << QStringLiteral("005") << QStringList() << QStringList()
                                      << QStringList() << QStringList();
}

void MatchdayViewTest::matchdayTypedWithOneOrTwoDigits() {
    QFETCH(QString, matchday);
    QFETCH(QStringList, home);
    QFETCH(QStringList, homeGoals);
    QFETCH(QStringList, awayGoals);
    QFETCH(QStringList, away);
    showMatchday(QStringLiteral("1950"), matchday);
    // Comparing whole lists checks the order and the count as well as the texts, so the four stay
    // aligned.
    QCOMPARE(items(LstLocal3), home);
    QCOMPARE(items(LstGlocal), homeGoals);
    QCOMPARE(items(LstGvisitante), awayGoals);
    QCOMPARE(items(LstVisitante3), away);
}

void MatchdayViewTest::seasonPickOffersItsMatchdays_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<int>("matchdays");
    QTest::addColumn<QStringList>("firstMatchday");
    // The league has a match on matchday 1 only for 1936. The other seasons have no matches at all
    // and still offer 34, 42 and 38 matchdays, so the count cannot come from the match rows.
    QTest::newRow("1936") << QStringLiteral("1936") << 22 << QStringList{"Cumbre"};
    QTest::newRow("1987") << QStringLiteral("1987") << 34 << QStringList();
    QTest::newRow("1996") << QStringLiteral("1996") << 42 << QStringList();
    QTest::newRow("1998") << QStringLiteral("1998") << 38 << QStringList();
}

void MatchdayViewTest::seasonPickOffersItsMatchdays() {
    QFETCH(QString, season);
    QFETCH(int, matchdays);
    QFETCH(QStringList, firstMatchday);
    // Matchday 5 of 1950 fills the lists first. Without it, the empty result expected for 1987
    // would also pass if the pick did nothing.
    showMatchday(QStringLiteral("1950"), QStringLiteral("5"));
    QVERIFY(pickItem(CmbTemp3, season));
    QCOMPARE(CmbJorn3->count(), matchdays);
    QCOMPARE(CmbJorn3->itemText(0), QStringLiteral("1"));
    // Items count from 0 and matchdays from 1: for 1936 the last index is 21 and its text "22".
    QCOMPARE(CmbJorn3->itemText(matchdays - 1), QString::number(matchdays));
    QCOMPARE(CmbJorn3->text(), QStringLiteral("1"));
    // The button is not pressed after the pick, so choosing a season must show its first matchday
    // by itself.
    QCOMPARE(items(LstLocal3), firstMatchday);
}

// Scorers pair with goals for the match, and squad pairs with seasonGoals for the whole season.
// Ramón's null count therefore appears as "" in the first pair and as "0" in the second.
void MatchdayViewTest::sideShowsScorersAndSquad_data() {
    QTest::addColumn<bool>("homeSide");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QStringList>("scorers");
    QTest::addColumn<QStringList>("goals");
    QTest::addColumn<QStringList>("squad");
    QTest::addColumn<QStringList>("seasonGoals");
    // Pepe's three 1950 goals, for both clubs, stand beside him in both squads.
    QTest::newRow("home") << true << QStringLiteral("Alba") << QStringList{"Pepe", "Ramón"}
                          << QStringList{"2", ""} << QStringList{"Pepe", "Ramón"}
                          << QStringList{"3", "0"};
    // The fixture adds Pepe to Bosque before Luis, yet Luis is expected first, so the squad does
    // not follow the order in which rows were added.
    QTest::newRow("away") << false << QStringLiteral("Bosque") << QStringList{"Luis"}
                          << QStringList{"1"} << QStringList{"Luis", "Pepe"}
                          << QStringList{"1", "3"};
}

void MatchdayViewTest::sideShowsScorersAndSquad() {
    QFETCH(bool, homeSide);
    QFETCH(QString, club);
    QFETCH(QStringList, scorers);
    QFETCH(QStringList, goals);
    QFETCH(QStringList, squad);
    QFETCH(QStringList, seasonGoals);
    showMatchday(QStringLiteral("1950"), QStringLiteral("5"));
    // Index 0 is Alba against Bosque in both lists, so the list clicked decides which side is
    // shown.
    QVERIFY(clickItem(homeSide ? LstLocal3 : LstVisitante3, 0));
    QCOMPARE(TxtEquipo2->text(), club);
    QCOMPARE(items(LstJugador), scorers);
    QCOMPARE(items(LstGoljug), goals);
    QCOMPARE(items(LstPlantilla3), squad);
    QCOMPARE(items(LstTotGol3), seasonGoals);
    QCOMPARE(Frame4->title(), QStringLiteral("Goleadores de %1 en 1950").arg(club));

    // A new matchday empties the lists and the club box but keeps the squad's caption.
    showMatchday(QStringLiteral("1950"), QStringLiteral("6"));
    QCOMPARE(TxtEquipo2->text(), QStringLiteral("Equipo"));
    QVERIFY(items(LstPlantilla3).isEmpty());
    QCOMPARE(Frame4->title(), QStringLiteral("Goleadores de %1 en 1950").arg(club));
}

void MatchdayViewTest::scoringRecordWithTotalRow() {
    // The window is already open at this point, so the view has to find the picture when Pepe is
    // clicked.
    QVERIFY(m_fixture.addPicture(QStringLiteral("Pepe.jpg")));
    ListBox* LstJugTemp3 = control<ListBox>("LstJugTemp3");
    ListBox* LstJugEquipo3 = control<ListBox>("LstJugEquipo3");
    ListBox* LstJugGol3 = control<ListBox>("LstJugGol3");
    QGroupBox* Frame5 = control<QGroupBox>("Frame5");
    PictureBox* ImgFotoJug3 = control<PictureBox>("ImgFotoJug3");
    QVERIFY(LstJugTemp3 && LstJugEquipo3 && LstJugGol3 && Frame5 && ImgFotoJug3);
    showMatchday(QStringLiteral("1950"), QStringLiteral("5"));
    QVERIFY(clickItem(LstLocal3, 0));
    QVERIFY(clickItem(LstPlantilla3, QStringLiteral("Pepe")));

    // The season-less row comes first and has no goals item; both 1950 rows carry the three
    // goals, so the total counts them twice.
    QCOMPARE(items(LstJugTemp3), (QStringList{"", "1950", "1950", "1951"}));
    QCOMPARE(items(LstJugEquipo3),
             (QStringList{"Cumbre", "Alba", "Bosque", "Bosque", "Total Goles"}));
    // There is one item fewer than in the club list, because Cumbre's row has none. The sum is 3 +
    // 3 + 4 = 10, where 4 is the 1951 row.
    QCOMPARE(items(LstJugGol3), (QStringList{"3", "3", "4", "10"}));
    QCOMPARE(Frame5->title(), QStringLiteral("Trayectoria Goleadora de Pepe"));
    QVERIFY(ImgFotoJug3->hasPicture());

    QVERIFY(clickItem(LstPlantilla3, QStringLiteral("Ramón")));
    QCOMPARE(items(LstJugTemp3), QStringList{"1950"});
    QCOMPARE(items(LstJugEquipo3), (QStringList{"Alba", "Total Goles"}));
    // His only goal row of 1950 has a null count, so both the season and the total are "0", not
    // empty.
    QCOMPARE(items(LstJugGol3), (QStringList{"0", "0"}));
    // Pepe's photo was showing until now. A player without one must clear it.
    QVERIFY(!ImgFotoJug3->hasPicture());

    // Another side clears the record and its caption.
    QVERIFY(clickItem(LstVisitante3, 0));
    QVERIFY(items(LstJugEquipo3).isEmpty());
    // Qt treats a null and an empty string as equal, so this holds for any empty title.
    QCOMPARE(Frame5->title(), QString());
}

void MatchdayViewTest::clubBoxLeadsToTheClubsScorers() {
    ListBox* LstEscoge2 = control<ListBox>("LstEscoge2");
    DropDown* CmbTemp4 = control<DropDown>("CmbTemp4");
    QGroupBox* FraGoleadores = control<QGroupBox>("FraGoleadores");
    ListBox* LstJug41 = control<ListBox>("LstJug41");
    ListBox* LstGol41 = control<ListBox>("LstGol41");
    QVERIFY(LstEscoge2 && CmbTemp4 && FraGoleadores && LstJug41 && LstGol41);

    // The season of this tab is listed, not the club's earliest one.
    showMatchday(QStringLiteral("1951"), QStringLiteral("3"));
    QVERIFY(clickItem(LstLocal3, QStringLiteral("Alba")));
    QTest::mouseClick(TxtEquipo2, Qt::LeftButton);
    // Tab indexes count from 0, so this is the fourth tab.
    QCOMPARE(currentTab(), 3);
    QCOMPARE(items(LstEscoge2), QStringList{"Alba"});
    QCOMPARE(items(CmbTemp4), (QStringList{"1950", "1951"}));
    QCOMPARE(CmbTemp4->text(), QStringLiteral("1951"));
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de Alba el año 1951"));
    // Pepe's four goals of 1951 are for Bosque, so only Ramón is left for Alba.
    QCOMPARE(items(LstJug41), QStringList{"Ramón"});
    QCOMPARE(items(LstGol41), QStringList{"2"});

    // "Equipo" is no club: its caption and nothing listed.
    showMatchday(QStringLiteral("1950"), QStringLiteral("5"));
    QTest::mouseClick(TxtEquipo2, Qt::LeftButton);
    QCOMPARE(currentTab(), 3);
    QCOMPARE(items(LstEscoge2), QStringList{"Equipo"});
    QVERIFY(items(CmbTemp4).isEmpty());
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de Equipo el año 1950"));
    QVERIFY(items(LstJug41).isEmpty());
}

QTEST_MAIN(MatchdayViewTest)
#include "MatchdayViewTest.moc"
