// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

// Drives the standings tab and its club panel through the window: a test fills a local
// LeagueFixture with rows and pictures, opens the window on it, picks, types or clicks as a user
// would, then compares what the controls show. The data must be in the fixture before openWindow
// is called. Controls are found by object name, so renaming one breaks the tests that look it up.
// A slot with a _data partner runs once per row of that partner.
class StandingsViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void seasonTable();
    void champion_data();
    void champion();
    void tableFollowsTheBox_data();
    void tableFollowsTheBox();
    void clubPanel();
    void clubGroups_data();
    void clubGroups();
    void okEmptiesTheClubPanel();
    void jumpToTeamSeason();

private:
    bool chooseClub(const char* typed, const char* club);
};

// Types first, because the list to click in is filled from what was typed; part of a name is
// enough, such as "al" for "Alba". Failure is returned as false, since QVERIFY leaves with a bare
// return and does not fit a bool function; callers wrap the call in QVERIFY.
bool StandingsViewTest::chooseClub(const char* typed, const char* club) {
    auto* TxtEquipo5 = control<TextBox>("TxtEquipo5");
    auto* LstEscoge3 = control<ListBox>("LstEscoge3");
    if (!TxtEquipo5 || !LstEscoge3)
        return false;
    typeText(TxtEquipo5, QString::fromUtf8(typed));
    return clickItem(LstEscoge3, QString::fromUtf8(club));
}

void StandingsViewTest::seasonTable() {
    LeagueFixture fixture;
    // The 1930 rows go in with positions 3, 1, 2, 4, so the lists come out as 1 to 4 only if the
    // table sorts them. After the position come the values for LstPuntos, LstGF and LstGC, then
    // the incidence code.
    fixture.addStanding("1930", "Cumbre", 3, 14, 20, 25, "D");
    fixture.addStanding("1930", "Alba", 1, 30, 40, 10, "C");
    fixture.addStanding("1930", "Bosque", 2, 22, 30, 20, "");
    fixture.addStanding("1930", "Duna", 4, nullptr, 11, 40); // Null points, Null incidence
    fixture.addStanding("1931", "Bosque", 1, 28, 35, 12, "C");
    QVERIFY(openWindow(fixture));
    auto* CmbTemp1 = control<DropDown>("CmbTemp1");
    QVERIFY(CmbTemp1);
    QCOMPARE(CmbTemp1->text(), "1929");
    QVERIFY(control<ListBox>("LstEquipo")->count() == 0); // nothing until a season is picked

    QVERIFY(pickItem(CmbTemp1, "1930"));
    QCOMPARE(control<QLabel>("LblTemporada")->text(), "Temporada 1930");
    QCOMPARE(items(control<ListBox>("LstPuesto")), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(items(control<ListBox>("LstEquipo")),
             (QStringList{"Alba", "Bosque", "Cumbre", "Duna"}));
    // Duna's Null points show as empty text, not as 0. The columns are separate lists, so an empty
    // entry must still take its place or the rows would no longer line up.
    QCOMPARE(items(control<ListBox>("LstPuntos")), (QStringList{"30", "22", "14", ""}));
    QCOMPARE(items(control<ListBox>("LstGF")), (QStringList{"40", "30", "20", "11"}));
    QCOMPARE(items(control<ListBox>("LstGC")), (QStringList{"10", "20", "25", "40"}));
    // Codes C and D turn into words; an empty code (Bosque) and a Null one (Duna) both give three
    // spaces, not an empty string.
    QCOMPARE(
        items(control<ListBox>("LstIncidencia")),
        (QStringList{QStringLiteral("Campeón"), "   ", QStringLiteral("Descenso a 2ª"), "   "}));

    // A season without rows empties the table and still names the season.
    QVERIFY(pickItem(CmbTemp1, "1940"));
    QCOMPARE(control<QLabel>("LblTemporada")->text(), "Temporada 1940");
    QVERIFY(control<ListBox>("LstEquipo")->count() == 0);
    QVERIFY(control<ListBox>("LstIncidencia")->count() == 0);
}

void StandingsViewTest::champion_data() {
    QTest::addColumn<int>("alba"); // positions; 0 is Null
    QTest::addColumn<int>("bosque");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("crest");
    // The crest is the champion's: position 1, else the best position. A row without a
    // position (a second-division club) sorts first and is never the champion.
    QTest::newRow("winner first") << 1 << 2 << "Alba"
                                  << "Alba.bmp";
    // The 0 is stored as Null, which sorts ahead of 1: Bosque leads the table, yet the crest must
    // be Alba's. Taking the champion from the first row would fail here.
    QTest::newRow("row without position first") << 1 << 0 << "Bosque"
                                                << "Alba.bmp";
    QTest::newRow("no position 1: the best one") << 3 << 2 << "Bosque"
                                                 << "Bosque.bmp";
    QTest::newRow("no position at all") << 0 << 0 << "Alba"
                                        << "";
}

void StandingsViewTest::champion() {
    QFETCH(int, alba);
    QFETCH(int, bosque);
    QFETCH(QString, first);
    QFETCH(QString, crest);
    // Both branches build a Cell because an int and nullptr have no common type for the
    // conditional operator.
    const auto position = [](int p) {
        return p ? Cell(p) : Cell(nullptr);
    };
    LeagueFixture fixture;
    fixture.addStanding("1950", "Alba", position(alba), 30, 40, 10, "C");
    fixture.addStanding("1950", "Bosque", position(bosque), 20, 20, 20);
    fixture.addStanding("1951", "Cumbre", 1, 30, 40, 10, "C"); // a champion without a crest
    for (const char* file : {"Alba.bmp", "Bosque.bmp"})
        QVERIFY(fixture.addPicture(QString::fromLatin1(file)));
    QVERIFY(openWindow(fixture));
    auto* CmbTemp1 = control<DropDown>("CmbTemp1");
    auto* Imgcampeon = control<PictureBox>("Imgcampeon");
    QVERIFY(CmbTemp1 && Imgcampeon);

    QVERIFY(pickItem(CmbTemp1, "1950"));
    QCOMPARE(Imgcampeon->picturePath(), crest.isEmpty() ? QString() : fixture.path(crest));
    // The table keeps its order.
    QCOMPARE(items(control<ListBox>("LstEquipo")).size(), 2);
    QCOMPARE(items(control<ListBox>("LstEquipo")).first(), first);
    QVERIFY(pickItem(CmbTemp1, "1951"));
    QVERIFY(!Imgcampeon->hasPicture());
    // Puts a crest up again; coming straight from 1951 the picture would be empty already and the
    // check after 1960 would prove nothing.
    QVERIFY(pickItem(CmbTemp1, "1950"));
    QVERIFY(pickItem(CmbTemp1, "1960")); // no rows: the crest of "" is not there either
    QVERIFY(!Imgcampeon->hasPicture());
}

void StandingsViewTest::tableFollowsTheBox_data() {
    // Either the name of an action or, in the last row, the text to type. The box starts on 1950,
    // so one step down gives 1951 and one step up 1949.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("season");
    QTest::newRow("wheel") << "wheel"
                           << "1951";
    QTest::newRow("Down") << "Down"
                          << "1951";
    QTest::newRow("Up") << "Up"
                        << "1949";
    QTest::newRow("typed and Return") << "1960"
                                      << "1960";
}

// Whatever the user does to the season box, the table shows the season the box shows.
void StandingsViewTest::tableFollowsTheBox() {
    QFETCH(QString, how);
    QFETCH(QString, season);
    LeagueFixture fixture;
    // Each season has one club named after it, such as "Club 1951", so the table's content tells
    // which season it was loaded for.
    for (const char* year : {"1949", "1950", "1951", "1960"})
        fixture.addStanding(year, QStringLiteral("Club %1").arg(year), 1, 30, 40, 10, "C");
    QVERIFY(openWindow(fixture));
    auto* CmbTemp1 = control<DropDown>("CmbTemp1");
    QVERIFY(CmbTemp1);
    QVERIFY(pickItem(CmbTemp1, "1950"));
    CmbTemp1->setFocus();
    if (how == u"wheel") {
        const QPoint centre = CmbTemp1->rect().center();
        // An angle delta of -120 is one notch of a common wheel, turned towards the user.
        // sendEvent delivers it at once, so the result can be compared without waiting.
        QWheelEvent wheel(centre, CmbTemp1->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(CmbTemp1, &wheel);
    } else if (how == u"Down" || how == u"Up") {
        QTest::keyClick(CmbTemp1, how == u"Down" ? Qt::Key_Down : Qt::Key_Up);
    } else {
        // With the text selected, the typed digits replace 1950 instead of being added to it.
        CmbTemp1->lineEdit()->selectAll();
        QTest::keyClicks(CmbTemp1, how);
        QTest::keyClick(CmbTemp1, Qt::Key_Return);
    }
    QCOMPARE(CmbTemp1->text(), season);
    QCOMPARE(control<QLabel>("LblTemporada")->text(), QStringLiteral("Temporada ") + season);
    QCOMPARE(items(control<ListBox>("LstEquipo")), QStringList{QStringLiteral("Club ") + season});
}

void StandingsViewTest::clubPanel() {
    LeagueFixture fixture;
    fixture.addClub(1, "Alba");
    fixture.addStanding("1929", "Alba", 1, 30, 40, 10, "C");
    fixture.addStanding("1930", "Alba", 7, 20, 20, 20);
    fixture.addStanding("1931", "Alba", 12, 10, 10, 30, "A");
    fixture.addStanding("1932", "Alba", nullptr, 0, 0, 0);   // neither incidence nor position
    fixture.addStanding("1933", "Alba", 4, 20, 20, 20, "X"); // a code not known
    // Shares 1933 with Alba; if the rows were not filtered by club, List4 would hold 1933 twice.
    fixture.addStanding("1933", "Bosque", 1, 20, 20, 20, "C");
    QVERIFY(fixture.addPicture("Alba.bmp"));
    QVERIFY(openWindow(fixture));
    QVERIFY(chooseClub("al", "Alba"));

    QCOMPARE(items(control<ListBox>("List4")),
             (QStringList{"1929", "1930", "1931", "1932", "1933"}));
    // In season order: code C gives its word, no code gives position 7, code A gives its word in
    // spite of position 12, neither code nor position gives an empty entry, and the unknown code X
    // gives an empty entry too, not 4.
    QCOMPARE(
        items(control<ListBox>("List5")),
        (QStringList{QStringLiteral("Campeón"), "7", QStringLiteral("Ascenso de 2ª"), "", ""}));
    QCOMPARE(control<PictureBox>("ImgCampeon2")->picturePath(), fixture.path("Alba.bmp"));
}

void StandingsViewTest::clubGroups_data() {
    QTest::addColumn<int>("rows");
    // The first group takes up to 36 rows and the others up to 26 each, so 63 rows split into 36 +
    // 26 + 1. With 95 rows the third group stops at 26: 88 are shown and the last 7 are in no
    // list.
    QTest::addColumn<QList<int>>("counts"); // List4, List6, List8
    QTest::newRow("36") << 36 << QList<int>{36, 0, 0};
    QTest::newRow("37") << 37 << QList<int>{36, 1, 0};
    QTest::newRow("62") << 62 << QList<int>{36, 26, 0};
    QTest::newRow("63") << 63 << QList<int>{36, 26, 1};
    QTest::newRow("95") << 95 << QList<int>{36, 26, 26};
}

void StandingsViewTest::clubGroups() {
    QFETCH(int, rows);
    QFETCH(QList<int>, counts);
    LeagueFixture fixture;
    // Row i gets the label 1900 + i / 2 plus a or b: 1900a, 1900b, 1901a and so on. Its position
    // is i + 1 and it has no incidence code, so the panel shows the row number, which the itemText
    // checks rely on.
    fixture.addClub(1, "Alba");
    // Season labels in order; more than 72 needs several rows in one season.
    for (int i = 0; i < rows; ++i)
        fixture.addStanding(QString::number(1900 + i / 2) + (i % 2 ? u'b' : u'a'), "Alba", i + 1, 0,
                            0, 0);
    QVERIFY(openWindow(fixture));
    QVERIFY(chooseClub("a", "Alba"));

    const QList<int> counted{control<ListBox>("List4")->count(), control<ListBox>("List6")->count(),
                             control<ListBox>("List8")->count()};
    QCOMPARE(counted, counts);
    QCOMPARE(control<ListBox>("List5")->count(), counts[0]);
    QCOMPARE(control<ListBox>("List7")->count(), counts[1]);
    QCOMPARE(control<ListBox>("List9")->count(), counts[2]);
    // Each group goes on from the row after the last one of the group before it.
    QCOMPARE(control<ListBox>("List5")->itemText(35), "36");
    // The smallest case has 36 rows, so index 35 is there in every run; the later lists may be
    // empty and are read only when entries are expected.
    if (counts[1] > 0)
        QCOMPARE(control<ListBox>("List7")->itemText(0), "37");
    if (counts[2] > 0) {
        QCOMPARE(control<ListBox>("List9")->itemText(0), "63");
        QCOMPARE(control<ListBox>("List9")->itemText(counts[2] - 1),
                 QString::number(62 + counts[2]));
    }
}

void StandingsViewTest::okEmptiesTheClubPanel() {
    LeagueFixture fixture;
    fixture.addClub(1, "Alba");
    fixture.addStanding("1929", "Alba", 1, 30, 40, 10, "C");
    QVERIFY(fixture.addPicture("Alba.bmp"));
    QVERIFY(openWindow(fixture));
    QVERIFY(chooseClub("a", "Alba"));
    clickButton(control<QPushButton>("CmdOK3"));

    auto* TxtEquipo5 = control<TextBox>("TxtEquipo5");
    QCOMPARE(TxtEquipo5->text(), "");
    QVERIFY(TxtEquipo5->hasFocus());
    for (const char* name : {"LstEscoge3", "List4", "List5", "List6", "List7", "List8", "List9"})
        QVERIFY2(control<ListBox>(name)->count() == 0, name);
    QVERIFY(!control<PictureBox>("ImgCampeon2")->hasPicture());
}

void StandingsViewTest::jumpToTeamSeason() {
    LeagueFixture fixture;
    fixture.addClub(1, "Alba", "Club Alba", "Campo Alba");
    fixture.addClub(2, "Bosque", "Bosque F.C.", "Estadio del Bosque");
    fixture.addStanding("1930", "Bosque", 2, 20, 20, 20);
    fixture.addStanding("1996", "Alba", 1, 80, 70, 30, "C");
    fixture.addStanding("1996", "Bosque", 2, 70, 60, 40);
    // matchKey takes the season, the matchday and the numbers of the home and away clubs. This
    // match has the same two clubs in another season, so ignoring the season would raise the
    // matches played from 2 to 3.
    fixture.addMatch(LeagueFixture::matchKey("1930", 1, 2, 1), 3, 0);
    fixture.addMatch(LeagueFixture::matchKey("1996", 1, 1, 2), 1, 0);
    fixture.addMatch(LeagueFixture::matchKey("1996", 2, 2, 1), 2, 2);
    QVERIFY(openWindow(fixture));
    // The season is picked first: it fills the table clicked next, and the jump carries it over
    // together with the club.
    QVERIFY(pickItem(control<DropDown>("CmbTemp1"), "1996"));
    QVERIFY(clickItem(control<ListBox>("LstEquipo"), "Bosque"));

    QCOMPARE(currentTab(), 1);
    QCOMPARE(items(control<ListBox>("LstEscoge")), QStringList{"Bosque"});
    auto* Combo2 = control<DropDown>("Combo2");
    QCOMPARE(Combo2->text(), "1996");
    // The jump sets the text of the box while its list stays empty.
    QVERIFY(Combo2->items().isEmpty());
    QCOMPARE(items(control<ListBox>("LstJorn1")), (QStringList{"01", "02"}));
    QCOMPARE(items(control<ListBox>("LstLocal1")), (QStringList{"Alba", "Bosque"}));
    QCOMPARE(items(control<ListBox>("LstNombre")), QStringList{"Bosque F.C."});
    QCOMPARE(control<ListBox>("LstEstad2")->itemText(0), "Partidos Jugados   : \t2");
}

QTEST_MAIN(StandingsViewTest)
#include "StandingsViewTest.moc"
