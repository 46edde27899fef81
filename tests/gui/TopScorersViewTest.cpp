// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Alba (key 1) is the club under test, Bosque (2) a rival.
void addClubs(LeagueFixture& fixture) {
    fixture.addClub(1, "Alba");
    fixture.addClub(2, "Bosque");
}

// The number is padded to three digits, so 7 gives "P007" and 310 gives "P310".
QString playerName(int number) {
    return QStringLiteral("P%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Both ends are included: playerNames(38, 40) gives P038, P039 and P040. A last below first gives
// an empty list.
QStringList playerNames(int first, int last) {
    QStringList names;
    for (int number = first; number <= last; ++number)
        names.append(playerName(number));
    return names;
}

} // namespace

// Each test fills its own LeagueFixture, opens the window on it and then calls findControls(),
// directly or through pickClub(), before it uses a control pointer. Qt Test runs all the slots on
// one object, so the pointers of an earlier test stay in the members until that call replaces
// them.
class TopScorersViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void startUpTexts();
    void clubPickListsEarliestSeason();
    void seasonWithMoreThan37Scorers();
    void historyListsBest148();
    void wholeLeagueSeason();
    void noClubListsNothing();
    void okEmptiesPickerAndLists();

private:
    bool findControls();
    bool pickClub(const char* typed, const char* club);
    // The four pairs, names and goals, as "name=goals" rows per pair.
    QList<QStringList> pairs() const;

    TextBox* TxtEquipo4 = nullptr;
    ListBox* LstEscoge2 = nullptr;
    DropDown* CmbTemp4 = nullptr;
    QPushButton* CmdOK2 = nullptr;
    QPushButton* CmdTodo4 = nullptr;
    QPushButton* CmdTodoAno = nullptr;
    QGroupBox* FraGoleadores = nullptr;
    // Names stand at even indexes and their goals at the odd index after them, so pair p is
    // m_lists[2 * p] and m_lists[2 * p + 1].
    QList<ListBox*> m_lists; // LstJug41, LstGol41, ... LstJug44, LstGol44
};

// Call it only once openWindow() has succeeded. It returns false at the first control that is not
// found, so callers wrap it in QVERIFY.
bool TopScorersViewTest::findControls() {
    // The list outlives a single test, and noClubListsNothing() gets here twice. Without the
    // clear, new entries would land behind the old eight and the fixed indexes would still reach
    // the old ones.
    m_lists.clear();
    for (const char* name : {"LstJug41", "LstGol41", "LstJug42", "LstGol42", "LstJug43", "LstGol43",
                             "LstJug44", "LstGol44"}) {
        ListBox* list = control<ListBox>(name);
        if (!list)
            return false;
        m_lists.append(list);
    }
    // Each operand assigns a member and tests it for null. The chain stops at the first null, and
    // the members after it keep their former values.
    return (TxtEquipo4 = control<TextBox>("TxtEquipo4")) &&
           (LstEscoge2 = control<ListBox>("LstEscoge2")) &&
           (CmbTemp4 = control<DropDown>("CmbTemp4")) &&
           (CmdOK2 = control<QPushButton>("CmdOK2")) &&
           (CmdTodo4 = control<QPushButton>("CmdTodo4")) &&
           (CmdTodoAno = control<QPushButton>("CmdTodoAño")) &&
           (FraGoleadores = control<QGroupBox>("FraGoleadores"));
}

// The typed text has to make the club appear in LstEscoge2, because the pick is a click on that
// row. Both strings are read as UTF-8.
bool TopScorersViewTest::pickClub(const char* typed, const char* club) {
    if (!findControls())
        return false;
    typeText(TxtEquipo4, QString::fromUtf8(typed));
    return clickItem(LstEscoge2, QString::fromUtf8(club));
}

// Relies on the eight entries that findControls() put into m_lists, so it can be called only after
// that has succeeded.
QList<QStringList> TopScorersViewTest::pairs() const {
    QList<QStringList> shown;
    for (int pair = 0; pair < 4; ++pair) {
        const QStringList names = items(m_lists[2 * pair]);
        const QStringList goals = items(m_lists[2 * pair + 1]);
        QStringList rows;
        // The longer column sets the number of rows and "?" fills the gap, so columns of unequal
        // length show up in a comparison: names Cid, Abel with the single goal entry 2 give
        // "Cid=2" and "Abel=?".
        for (int row = 0; row < std::max(names.size(), goals.size()); ++row)
            rows.append(names.value(row, QStringLiteral("?")) + u'=' +
                        goals.value(row, QStringLiteral("?")));
        // An empty pair is appended too, so the result has four entries and expected values must
        // spell out the empty ones as {}.
        shown.append(rows);
    }
    return shown;
}

void TopScorersViewTest::startUpTexts() {
    LeagueFixture fixture;
    addClubs(fixture);
    QVERIFY(openWindow(fixture));
    QVERIFY(findControls());
    // Until a club is picked the drop-down shows its own control name as text while its list is
    // empty.
    QCOMPARE(CmbTemp4->text(), QStringLiteral("CmbTemp4"));
    QCOMPARE(CmbTemp4->count(), 0);
    QCOMPARE(CmdTodo4->text(), QStringLiteral("TODO EL EQUIPO"));
    QVERIFY(CmdTodo4->isEnabled());
    QCOMPARE(CmdTodoAno->text(), QStringLiteral("TODO EL AÑO"));
    // The object name carries the ñ that the C++ member name lacks, and findControls() looks the
    // button up by that spelling.
    QCOMPARE(CmdTodoAno->objectName(), QStringLiteral("CmdTodoAño"));
    QCOMPARE(CmdOK2->text(), QStringLiteral("Ok"));
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores"));
    QGroupBox* FraGoleador1 = control<QGroupBox>("FraGoleador1");
    QVERIFY(FraGoleador1);
    QCOMPARE(FraGoleador1->title(), QStringLiteral("Elije Equipo y Temporada"));
}

void TopScorersViewTest::clubPickListsEarliestSeason() {
    LeagueFixture fixture;
    addClubs(fixture);
    // 1951 is added before 1950, so the expected order 1950, 1951 cannot come from the order of
    // adding.
    fixture.addStanding("1951", "Alba", 4, 30, 40, 40);
    fixture.addStanding("1950", "Alba", 3, 35, 50, 30);
    fixture.addStanding("1952", "Alba", nullptr, 0, 0, 0); // no place: not a season of its own
    fixture.addStanding("1950", "Bosque", 1, 40, 60, 20);
    // The table's order is not the walk's: Cid scores first (matchday 1), so he leads Abel.
    fixture.addGoal("1950", "02", 1, "Abel", 2);
    fixture.addGoal("1950", "01", 1, "Cid", 1);
    fixture.addGoal("1950", "03", 1, "Cid", 1);
    // Names that differ only in case are separate scorers: this goal makes a row "cid=1" instead
    // of raising Cid to 3.
    fixture.addGoal("1950", "03", 1, "cid", 1);
    // Goals without a scorer's name get no row. Counted, these five would head the list.
    fixture.addGoal("1950", "03", 1, "", 5);
    // A null goal count adds nothing, yet the scorer is still listed, as "Darío=0".
    fixture.addGoal("1950", "04", 1, "Darío", nullptr);
    // Club key 2 is Bosque, so these seven goals must stay out of Alba's list.
    fixture.addGoal("1950", "01", 2, "Bruno", 7);
    fixture.addGoal("1951", "01", 1, "Eloy", 3);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("al", "Alba"));

    QCOMPARE(items(CmbTemp4), (QStringList{"1950", "1951"}));
    QCOMPARE(CmbTemp4->text(), QStringLiteral("1950"));
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de Alba el año 1950"));
    // Cid has 1 from matchday 01 and 1 from matchday 03, which equals Abel's 2 from matchday 02.
    // The tie goes to the one met first.
    QCOMPARE(pairs(), (QList<QStringList>{{"Cid=2", "Abel=2", "cid=1", "Darío=0"}, {}, {}, {}}));

    QVERIFY(pickItem(CmbTemp4, QStringLiteral("1951")));
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de Alba el año 1951"));
    QCOMPARE(pairs(), (QList<QStringList>{{"Eloy=3"}, {}, {}, {}}));
}

void TopScorersViewTest::seasonWithMoreThan37Scorers() {
    LeagueFixture fixture;
    addClubs(fixture);
    fixture.addStanding("1960", "Alba", 8, 30, 40, 40);
    // One goal each on matchdays 01 to 40 makes all forty tie, so the expected order is that of
    // the matchdays.
    for (int number = 1; number <= 40; ++number)
        fixture.addGoal("1960", QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), 1,
                        playerName(number), 1);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("a", "Alba"));
    // A pair holds 37 rows, so P001 to P037 fill the first and the remaining 40 - 37 = 3 go on to
    // the second.
    QCOMPARE(items(m_lists[0]), playerNames(1, 37));
    QCOMPARE(items(m_lists[2]), playerNames(38, 40));
    QCOMPARE(items(m_lists[3]), (QStringList{"1", "1", "1"}));
    QVERIFY(items(m_lists[4]).isEmpty());
}

void TopScorersViewTest::historyListsBest148() {
    LeagueFixture fixture;
    addClubs(fixture);
    // Only 1960 has a standing, while the goals below run on to 1963. The history list must count
    // them all the same.
    fixture.addStanding("1960", "Alba", 8, 30, 40, 40);
    // 320 scorers over four seasons, one goal each; P310, the 310th new name, scores ten.
    for (int number = 1; number <= 320; ++number) {
        // Integer division puts 80 scorers in a season: 1 to 80 fall in 1960, 81 to 160 in 1961,
        // and 310 gives 309 / 80 = 3, so 1963.
        const QString season = QString::number(1960 + (number - 1) / 80);
        fixture.addGoal(season, "01", 1, playerName(number), number == 310 ? 10 : 1);
    }
    // A rival's fifty goals would take the first row if the club's history counted the whole
    // league.
    fixture.addGoal("1961", "01", 2, "Bruno", 50);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("a", "Alba"));
    clickButton(CmdTodo4);

    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de Alba en toda su Historia. "));
    // P310 leads with ten goals and takes one of the 37 rows, which leaves 36 for the tied scorers
    // in the order they were met.
    QCOMPARE(items(m_lists[0]), QStringList{playerName(310)} + playerNames(1, 36));
    QCOMPARE(items(m_lists[1]).first(), QStringLiteral("10"));
    QCOMPARE(items(m_lists[2]), playerNames(37, 73));
    QCOMPARE(items(m_lists[4]), playerNames(74, 110));
    // Four pairs of 37 rows make 148 places: P310 and P001 to P147. The other scorers with one
    // goal are left out.
    QCOMPARE(items(m_lists[6]), playerNames(111, 147));
    QCOMPARE(items(m_lists[7]).size(), 37);
}

void TopScorersViewTest::wholeLeagueSeason() {
    LeagueFixture fixture;
    addClubs(fixture);
    // Bosque gets no standing here, yet its scorers are expected in the league's list.
    fixture.addStanding("1950", "Alba", 3, 35, 50, 30);
    fixture.addGoal("1950", "01", 1, "Cid", 2);
    fixture.addGoal("1950", "01", 2, "Bruno", 7);
    fixture.addGoal("1950", "02", 2, "Abel", 2);
    // Nine goals in another season would lead the list if the season were ignored.
    fixture.addGoal("1951", "01", 1, "Eloy", 9);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("al", "Alba"));
    clickButton(CmdTodoAno);
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de la Liga el año 1950"));
    // Bruno's 7 come first, then the tie at 2 goes to Cid, who scored on matchday 01, ahead of
    // Abel on 02.
    QCOMPARE(pairs(), (QList<QStringList>{{"Bruno=7", "Cid=2", "Abel=2"}, {}, {}, {}}));
}

void TopScorersViewTest::noClubListsNothing() {
    LeagueFixture fixture;
    addClubs(fixture);
    fixture.addStanding("1950", "Alba", 3, 35, 50, 30);
    fixture.addGoal("1950", "01", 1, "Cid", 2);
    QVERIFY(openWindow(fixture));
    QVERIFY(findControls());
    clickButton(CmdTodo4);
    // The two spaces after "de" surround the empty club name, and the title also ends in a space.
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de  en toda su Historia. "));
    QCOMPARE(pairs(), (QList<QStringList>{{}, {}, {}, {}}));

    // A search that finds nothing after Alba was listed leaves no club selected.
    QVERIFY(pickClub("al", "Alba"));
    // Shows that the lists really held something, so that finding them empty below means they were
    // cleared.
    QCOMPARE(items(m_lists[0]), QStringList{"Cid"});
    typeText(TxtEquipo4, QStringLiteral("x"));
    QVERIFY(items(LstEscoge2).isEmpty());
    clickButton(CmdTodo4);
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de  en toda su Historia. "));
    QCOMPARE(pairs(), (QList<QStringList>{{}, {}, {}, {}}));
}

void TopScorersViewTest::okEmptiesPickerAndLists() {
    LeagueFixture fixture;
    addClubs(fixture);
    fixture.addStanding("1950", "Alba", 3, 35, 50, 30);
    fixture.addGoal("1950", "01", 1, "Cid", 2);
    QVERIFY(openWindow(fixture));
    QVERIFY(pickClub("al", "Alba"));
    clickButton(CmdOK2);
    QCOMPARE(TxtEquipo4->text(), QString());
    QVERIFY(items(LstEscoge2).isEmpty());
    QVERIFY(items(CmbTemp4).isEmpty());
    // After "Ok" the text is empty and does not return to the start-up text "CmbTemp4".
    QCOMPARE(CmbTemp4->text(), QString());
    QCOMPARE(pairs(), (QList<QStringList>{{}, {}, {}, {}}));
    // "Ok" clears the lists but leaves the title of the last listing in place.
    QCOMPARE(FraGoleadores->title(), QStringLiteral("Goleadores de Alba el año 1950"));
    QVERIFY(TxtEquipo4->hasFocus());
    // The search starts afresh.
    typeText(TxtEquipo4, QStringLiteral("b"));
    // Had "al" survived in the search, the new letter would make "alb" and list Alba.
    QCOMPARE(items(LstEscoge2), QStringList{"Bosque"});
}

QTEST_MAIN(TopScorersViewTest)
#include "TopScorersViewTest.moc"
