// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QPushButton>

namespace {

// Alba (key 1) is the club under test; Bosque (2), Cumbre (3) and Duna (4) are its rivals.
void addClubs(LeagueFixture& fixture) {
    fixture.addClub(1, "Alba", "Club Alba de Pruebas", "Campo Alba");
    fixture.addClub(2, "Bosque", "Bosque Fútbol Club", "Estadio del Bosque");
    // The null texts here and Duna's empty stadium are two different cases: clubWithoutSeasons()
    // and nullStadiumHasNoPhoto() depend on them.
    fixture.addClub(3, "Cumbre", nullptr, nullptr);
    fixture.addClub(4, "Duna", "Duna C.F.", "");
}

QString key(const char* season, int matchday, int home, int away) {
    return LeagueFixture::matchKey(QString::fromLatin1(season), matchday, home, away);
}

// Alba's home (and away) matches of a season, one a matchday, from matchday 1.
void addSeason(LeagueFixture& fixture, const char* season, int matches) {
    // The standing is what puts the season in Alba's season box; matches alone don't, as
    // clubWithoutSeasons() shows.
    fixture.addStanding(season, "Alba", 3, 40, 50, 30);
    for (int matchday = 1; matchday <= matches; ++matchday) {
        // Odd matchdays are at home and even ones away, against Bosque each time. The home side
        // wins 1-0, so five matches give Alba three wins and two losses.
        const bool home = matchday % 2 == 1;
        fixture.addMatch(key(season, matchday, home ? 1 : 2, home ? 2 : 1), 1, 0);
    }
}

} // namespace

class TeamSeasonViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void firstHalf_data();
    void firstHalf();
    void matchRowsAndTotals();
    void seasonPickKeepsPicturesAndSeasons();
    void clubWithoutSeasons();
    void seasonPickWithoutClub();
    void okEmptiesTheView();
    void matchdayJump();
    void seasonBoxKeysShowTheirSeason();
    void nullStadiumHasNoPhoto();

private:
    bool pickClub(const char* typed, const char* club);

    // These six are looked up afresh by each pickClub() call, since every test opens its window
    // for itself. They are null until the first call, so a test uses them only after it.
    TextBox* TxtEquipo = nullptr;
    ListBox* LstEscoge = nullptr;
    DropDown* Combo2 = nullptr;
    ListBox* LstJorn1 = nullptr;
    ListBox* LstJorn2 = nullptr;
    ListBox* LstEstad2 = nullptr;
};

// Needs an open window. The lookups stop at the first control not found and the result is false,
// so callers wrap the call in QVERIFY before using the pointers.
bool TeamSeasonViewTest::pickClub(const char* typed, const char* club) {
    if (!(TxtEquipo = control<TextBox>("TxtEquipo")) ||
        !(LstEscoge = control<ListBox>("LstEscoge")) || !(Combo2 = control<DropDown>("Combo2")) ||
        !(LstJorn1 = control<ListBox>("LstJorn1")) || !(LstJorn2 = control<ListBox>("LstJorn2")) ||
        !(LstEstad2 = control<ListBox>("LstEstad2")))
        return false;
    // Typing adds to what the box already holds, so a second pick in the same window needs the box
    // emptied first. The typed letters may be lower case: "al" finds Alba.
    typeText(TxtEquipo, QString::fromUtf8(typed));
    return clickItem(LstEscoge, QString::fromUtf8(club));
}

void TeamSeasonViewTest::firstHalf_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("firstHalf");
    // The split depends on the season and isn't simply half the matches: 30 matches of 1987 part
    // into 22 and 8, 25 of 1996 into 21 and 4.
    QTest::newRow("1930") << "1930" << 18 << 9;
    QTest::newRow("1987") << "1987" << 30 << 22;
    QTest::newRow("1996") << "1996" << 25 << 21;
    QTest::newRow("2003") << "2003" << 38 << 19;
}

void TeamSeasonViewTest::firstHalf() {
    QFETCH(QString, season);
    QFETCH(int, matches);
    QFETCH(int, firstHalf);
    LeagueFixture fixture;
    addClubs(fixture);
    // An earlier season comes first in the box and is shown when the club is picked, so picking
    // the season under test is a real change.
    addSeason(fixture, "1929", 2);
    // The temporary byte array lives until the end of this full expression, so the pointer stays
    // valid throughout the call.
    addSeason(fixture, season.toLatin1().constData(), matches);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("al", "Alba"));
    QCOMPARE(Combo2->text(), "1929");
    QVERIFY(pickItem(Combo2, season));

    QCOMPARE(LstJorn1->count(), firstHalf);
    QCOMPARE(LstJorn2->count(), matches - firstHalf);
    QCOMPARE(LstJorn1->itemText(0), "01");
    // With one match a matchday, the second half opens at matchday firstHalf + 1, padded to two
    // digits with zeros: 9 gives "10" and 22 gives "23".
    QCOMPARE(LstJorn2->itemText(0), QStringLiteral("%1").arg(firstHalf + 1, 2, 10, QChar(u'0')));
    // The totals cover both halves: 18 for 1930, not the 9 of the first list.
    QCOMPARE(LstEstad2->itemText(0), "Partidos Jugados   : \t" + QString::number(matches));
}

void TeamSeasonViewTest::matchRowsAndTotals() {
    LeagueFixture fixture;
    addClubs(fixture);
    // The goals given here differ from the totals expected below, which come from the matches.
    fixture.addStanding("1950", "Alba", 5, 30, 20, 20);
    fixture.addMatch(key("1950", 1, 1, 2), 2, 1); // home win
    fixture.addMatch(key("1950", 2, 2, 1), 2, 1); // away loss
    fixture.addMatch(LeagueFixture::matchKey("1950", 3, 1, 3, LeagueFixture::KeyPadding::Blanks), 0,
                     0);                                // draw, key filled with blanks
    // The match counts as played but as neither won, drawn nor lost, and Alba's 3 goals in it stay
    // out of the total.
    fixture.addMatch(key("1950", 4, 4, 1), nullptr, 3); // goals not known
    // The row still shows, with an empty name for the rival, and its 1-1 counts as the second
    // draw.
    fixture.addMatch(key("1950", 5, 1, 99), 1, 1);      // a rival that equipos lacks
    fixture.addMatch(key("1949", 1, 1, 2), 5, 0);       // other seasons and clubs stay out
    fixture.addMatch(key("1950", 1, 3, 4), 7, 0);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("a", "Alba"));

    QCOMPARE(items(LstJorn1), (QStringList{"01", "02", "03", "04", "05"}));
    QCOMPARE(items(control<ListBox>("LstLocal1")),
             (QStringList{"Alba", "Bosque", "Alba", "Duna", "Alba"}));
    // Home goals carry a leading blank, away goals don't, and unknown goals give an empty item
    // without the blank.
    QCOMPARE(items(control<ListBox>("LstGcasa1")), (QStringList{" 2", " 2", " 0", "", " 1"}));
    QCOMPARE(items(control<ListBox>("LstGfuera1")), (QStringList{"1", "1", "0", "3", "1"}));
    QCOMPARE(items(control<ListBox>("LstVisitante1")),
             (QStringList{"Bosque", "Alba", "Cumbre", "Alba", ""}));
    QVERIFY(LstJorn2->count() == 0);
    QCOMPARE(items(control<ListBox>("LstNombre")), QStringList{"Club Alba de Pruebas"});
    QCOMPARE(items(control<ListBox>("LstEstadio")), QStringList{"Campo Alba"});
    // Five played are one win, two draws, one loss and the match with unknown goals. Goals scored
    // are 2 + 1 + 0 + 1 = 4 and conceded 1 + 2 + 0 + 1 = 4, both without matchday 4.
    QCOMPARE(items(LstEstad2), (QStringList{
                                   "Partidos Jugados   : \t5",
                                   "Partidos Ganados   : \t1",
                                   "Partidos Empatados : \t2",
                                   "Partidos Perdidos  : \t1",
                                   "Goles Marcados     : \t4",
                                   "Goles Encajados    : \t4",
                               }));
}

void TeamSeasonViewTest::seasonPickKeepsPicturesAndSeasons() {
    LeagueFixture fixture;
    addClubs(fixture);
    addSeason(fixture, "1940", 3);
    fixture.addStanding("1941", "Alba", nullptr, 0, 0, 0); // no position: not offered
    addSeason(fixture, "1942", 5);
    // The badge is found by the club's short name and the stadium photo by the stadium's name.
    QVERIFY(fixture.addPicture("Alba.bmp"));
    QVERIFY(fixture.addPicture("Campo Alba.jpg"));
    QVERIFY(fixture.addPicture("Bosque.bmp"));
    QVERIFY(openWindow(fixture));
    // Bosque plays in Alba's matches but has no standing, so its season box stays empty. Picking
    // it first also shows that Alba's pictures then replace what was there.
    QVERIFY(pickClub("b", "Bosque"));
    auto* ImgEscudo = control<PictureBox>("ImgEscudo");
    auto* ImgCampo = control<PictureBox>("ImgCampo");
    QVERIFY(ImgEscudo && ImgCampo);
    QCOMPARE(ImgEscudo->picturePath(), fixture.path("Bosque.bmp"));
    QVERIFY(!ImgCampo->hasPicture()); // no photo of Bosque's stadium
    QVERIFY(Combo2->items().isEmpty());
    QCOMPARE(Combo2->text(), "");

    // Without this the next letter would be added to "b" and Alba would not be offered.
    TxtEquipo->clear();
    QVERIFY(pickClub("a", "Alba"));
    QCOMPARE(ImgEscudo->picturePath(), fixture.path("Alba.bmp"));
    QCOMPARE(ImgCampo->picturePath(), fixture.path("Campo Alba.jpg"));
    QCOMPARE(Combo2->items(), (QStringList{"1940", "1942"}));
    QCOMPARE(Combo2->text(), "1940");
    // Picking the club already shows its first season, before any pick in the box.
    QCOMPARE(LstJorn1->count(), 3);

    QVERIFY(pickItem(Combo2, "1942"));
    QCOMPARE(LstJorn1->count(), 5);
    QCOMPARE(ImgEscudo->picturePath(), fixture.path("Alba.bmp"));
    QCOMPARE(ImgCampo->picturePath(), fixture.path("Campo Alba.jpg"));
    // A season pick must neither refill the box with repeats nor, as the next check shows, add the
    // club's name a second time.
    QCOMPARE(Combo2->items(), (QStringList{"1940", "1942"}));
    QCOMPARE(items(control<ListBox>("LstNombre")), QStringList{"Club Alba de Pruebas"});
    QCOMPARE(LstEstad2->itemText(0), "Partidos Jugados   : \t5");
}

void TeamSeasonViewTest::clubWithoutSeasons() {
    LeagueFixture fixture;
    addClubs(fixture);
    // Cumbre has a match but no standing, so the season isn't offered and the match must not show.
    fixture.addMatch(key("1950", 1, 3, 2), 1, 0);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("cu", "Cumbre"));
    // Null full name and stadium show as empty items; no season, no match, totals at 0.
    QCOMPARE(items(control<ListBox>("LstNombre")), QStringList{""});
    QCOMPARE(items(control<ListBox>("LstEstadio")), QStringList{""});
    QVERIFY(LstJorn1->count() == 0);
    // The six total lines are there even with nothing to count.
    QCOMPARE(LstEstad2->count(), 6);
    QCOMPARE(LstEstad2->itemText(5), "Goles Encajados    : \t0");
}

void TeamSeasonViewTest::seasonPickWithoutClub() {
    LeagueFixture fixture;
    addClubs(fixture);
    addSeason(fixture, "1950", 4);
    addSeason(fixture, "1951", 6);
    QVERIFY(fixture.addPicture("Alba.bmp"));
    QVERIFY(fixture.addPicture("Campo Alba.jpg"));
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("a", "Alba"));
    typeText(TxtEquipo, QStringLiteral("z")); // no club begins with "az": nothing selected
    QVERIFY(LstEscoge->count() == 0);
    // The box still offers Alba's seasons though no club is selected any more. The pick must clear
    // Alba's data and pictures instead of showing 1951 for a club that isn't chosen.
    QVERIFY(pickItem(Combo2, "1951"));

    QVERIFY(control<ListBox>("LstNombre")->count() == 0);
    QVERIFY(control<ListBox>("LstEstadio")->count() == 0);
    QVERIFY(LstJorn1->count() == 0);
    QVERIFY(LstJorn2->count() == 0);
    QVERIFY(!control<PictureBox>("ImgEscudo")->hasPicture());
    QVERIFY(!control<PictureBox>("ImgCampo")->hasPicture());
    // The totals stay as lines of zeros here, unlike after CmdOK, which empties that list as well.
    QCOMPARE(LstEstad2->itemText(0), "Partidos Jugados   : \t0");
    QCOMPARE(LstEstad2->itemText(4), "Goles Marcados     : \t0");
}

void TeamSeasonViewTest::okEmptiesTheView() {
    LeagueFixture fixture;
    addClubs(fixture);
    // Twenty matches reach into the second half, so the lists of both halves have something to
    // lose; the check before the click makes sure of it.
    addSeason(fixture, "1950", 20);
    QVERIFY(fixture.addPicture("Alba.bmp"));
    QVERIFY(openWindow(fixture));
    QCOMPARE(control<DropDown>("Combo2")->text(), "Combo2"); // as laid out, before any pick
    QVERIFY(pickClub("a", "Alba"));
    QVERIFY(LstJorn2->count() > 0);
    clickButton(control<QPushButton>("CmdOK"));

    QCOMPARE(TxtEquipo->text(), "");
    QVERIFY(TxtEquipo->hasFocus());
    QCOMPARE(Combo2->text(), "");
    QVERIFY(Combo2->items().isEmpty());
    // Both halves' lists, the club's names and the totals are named one by one, so a failure tells
    // which list kept its items.
    for (const char* name : {"LstEscoge", "LstJorn1", "LstLocal1", "LstGcasa1", "LstGfuera1",
                             "LstVisitante1", "LstJorn2", "LstLocal2", "LstGcasa2", "LstGfuera2",
                             "LstVisitante2", "LstNombre", "LstEstadio", "LstEstad2"})
        QVERIFY2(control<ListBox>(name)->count() == 0, name);
    QVERIFY(!control<PictureBox>("ImgEscudo")->hasPicture());
}

void TeamSeasonViewTest::matchdayJump() {
    LeagueFixture fixture;
    addClubs(fixture);
    fixture.addStanding("1930", "Alba", 1, 20, 30, 10);
    // Three matches a matchday for four matchdays fill the first half (9), so matchday 5
    // stands in the second half.
    for (int matchday = 1; matchday <= 4; ++matchday) {
        for (int rival = 2; rival <= 4; ++rival)
            fixture.addMatch(key("1930", matchday, 1, rival), 1, 0);
    }
    // Added out of order on purpose: the matchday view below lists Bosque's match before Cumbre's,
    // so its order isn't that of insertion.
    fixture.addMatch(key("1930", 5, 3, 1), 2, 2);
    fixture.addMatch(key("1930", 5, 2, 4), 4, 1);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("a", "Alba"));
    // Alba has 13 matches. The first nine are matchdays 1 to 3, which leaves three of matchday 4
    // and one of matchday 5; Bosque against Duna isn't Alba's and stays out.
    QCOMPARE(items(LstJorn2), (QStringList{"04", "04", "04", "05"}));

    // Row 3 is the "05" row. The click must open the season and matchday of that row, with all its
    // matches and not just Alba's.
    QVERIFY(clickItem(LstJorn2, 3));
    QCOMPARE(currentTab(), 2);
    QCOMPARE(control<DropDown>("CmbTemp3")->text(), "1930");
    QCOMPARE(control<DropDown>("CmbJorn3")->text(), "05");
    QCOMPARE(items(control<ListBox>("LstLocal3")), (QStringList{"Bosque", "Cumbre"}));
    QCOMPARE(items(control<ListBox>("LstVisitante3")), (QStringList{"Duna", "Alba"}));

    // The season box now holds a text of its list other than its current item: leaving the
    // box is no pick, so the matchday stays.
    control<DropDown>("CmbTemp3")->setFocus();
    // Moving the focus to another control is what makes the season box lose it.
    control<ListBox>("LstLocal3")->setFocus();
    QCOMPARE(control<DropDown>("CmbJorn3")->text(), "05");
    QCOMPARE(items(control<ListBox>("LstLocal3")), (QStringList{"Bosque", "Cumbre"}));
}

// Down on the season box shows the next season's matches, and a matchday clicked then opens
// that season's matchday.
void TeamSeasonViewTest::seasonBoxKeysShowTheirSeason() {
    LeagueFixture fixture;
    addClubs(fixture);
    // All three seasons have the same matchdays, so the rows alone can't tell them apart: the
    // season opened by the click shows whether the keys took effect.
    addSeason(fixture, "1929", 3);
    addSeason(fixture, "1930", 3);
    addSeason(fixture, "1931", 3);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("a", "Alba"));
    QVERIFY(pickItem(Combo2, "1929"));
    Combo2->setFocus();
    // Each press moves one season on, from 1929 through 1930 to 1931.
    QTest::keyClick(Combo2, Qt::Key_Down);
    QTest::keyClick(Combo2, Qt::Key_Down);
    QCOMPARE(Combo2->text(), "1931");
    // Rows count from 0, so row 2 is matchday "03".
    QVERIFY(clickItem(LstJorn1, 2));
    QCOMPARE(currentTab(), 2);
    QCOMPARE(control<DropDown>("CmbTemp3")->text(), "1931");
    QCOMPARE(control<DropDown>("CmbJorn3")->text(), "03");
}

// A Null stadium names no photo; an empty one still looks for the file named ".jpg".
void TeamSeasonViewTest::nullStadiumHasNoPhoto() {
    LeagueFixture fixture;
    addClubs(fixture);
    addSeason(fixture, "1929", 1);
    // The name an empty stadium gives once the extension is added. The file has to exist, or both
    // clubs would show no photo and the two cases would look alike.
    QVERIFY(fixture.addPicture(QStringLiteral(".jpg")));
    QVERIFY(openWindow(fixture));
    auto* ImgCampo = control<PictureBox>("ImgCampo");
    QVERIFY(ImgCampo);
    QVERIFY(pickClub("d", "Duna"));
    QCOMPARE(ImgCampo->picturePath(), fixture.path(QStringLiteral(".jpg")));
    // Empties the text box and the view, so that "c" is typed into an empty box and Duna's photo
    // can't linger.
    clickButton(control<QPushButton>("CmdOK"));
    QVERIFY(pickClub("c", "Cumbre"));
    QVERIFY(!ImgCampo->hasPicture());
}

QTEST_MAIN(TeamSeasonViewTest)
#include "TeamSeasonViewTest.moc"
