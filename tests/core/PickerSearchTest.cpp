// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PickerSearch.h"

#include "core/Lookups.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "tests/support/LeagueFixture.h"

#include <QTest>

// The names a picker offers for a typed text, and the club name of a key, over a written file.
class PickerSearchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void clubs_data();
    void clubs();
    void players_data();
    void players();
    void clubNameOfKey();

private:
    LeagueFixture m_fixture;
    // Opened once in initTestCase and shared by all the tests, so its record sets keep their
    // position from one test to the next. Declared after m_fixture, it is destroyed first.
    std::unique_ptr<WindowState> m_state;
};

void PickerSearchTest::initTestCase() {
    // Rows in no particular order: the record sets put them in order.
    m_fixture.addClub(3, "Burgos");
    m_fixture.addClub(1, "Athletic");
    // The lower-case name shows that sorting ignores case: betis must come between Barcelona and
    // Burgos, not after them.
    m_fixture.addClub(7, "betis");
    m_fixture.addClub(2, "Barcelona");
    m_fixture.addClub(9, "L'Hospitalet");
    m_fixture.addClub(4, "B*rgos");
    // A club without a name; no search may offer it.
    m_fixture.addClub(5, nullptr);
    m_fixture.addClub(6, "Ábalos");
    // Zarra's seasons are added as 1950, 1940, 1941, 1942. In season order his second row is 1941;
    // in the order added it would be 1940. clubNameOfKey relies on that difference.
    m_fixture.addSquadRow("Zarra", "1950", "Athletic");
    m_fixture.addSquadRow("Zamora", "1930", "Barcelona");
    m_fixture.addSquadRow("Zarra", "1940", "Athletic");
    m_fixture.addSquadRow("Zarra", "1941", "Indautxu");
    m_fixture.addSquadRow("Zarra", "1942", "Burgos");
    m_fixture.addSquadRow("O'Neill", "1960", "Betis");
    m_fixture.addSquadRow(nullptr, "1960", "Betis");
    // The assignment inside QVERIFY both stores the state and checks that it isn't null. If it
    // fails, Qt skips the test slots, which dereference m_state without a check.
    QVERIFY(m_state = m_fixture.open());
}

void PickerSearchTest::clubs_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("b, any case, alphabetical")
        << "b" << QString() << QStringList{"B*rgos", "Barcelona", "betis", "Burgos"};
    QTest::newRow("upper case typed") << "BE" << QString() << QStringList{"betis"};
    QTest::newRow("whole name") << "Burgos" << QString() << QStringList{"Burgos"};
    // As a wildcard, B* would also bring in Barcelona, betis and Burgos; taken literally, it fits
    // B*rgos alone.
    QTest::newRow("star is literal") << "B*" << QString() << QStringList{"B*rgos"};
    QTest::newRow("question mark is literal") << "B?" << QString() << QStringList();
    QTest::newRow("quote") << "l'h" << QString() << QStringList{"L'Hospitalet"};
    QTest::newRow("empty offers nothing") << "" << QString() << QStringList();
    QTest::newRow("no match") << "x" << QString() << QStringList();
    QTest::newRow("excluded club skipped")
        << "b"
        << "Barcelona" << QStringList{"B*rgos", "betis", "Burgos"};
    // Typed text ignores case but the excluded name doesn't: BETIS leaves betis in the list.
    QTest::newRow("exclusion is exact")
        << "b"
        << "BETIS" << QStringList{"B*rgos", "Barcelona", "betis", "Burgos"};
}

void PickerSearchTest::clubs() {
    QFETCH(QString, typed);
    QFETCH(QString, excluded);
    QFETCH(QStringList, names);
    QCOMPARE(PickerSearch::clubs(m_state->Equipos, typed, excluded), names);
}

// Zarra has four squad rows and Zamora one, yet "za" gives two names. The squad row without a name
// adds nothing.
void PickerSearchTest::players_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("each player once") << "za" << QStringList{"Zamora", "Zarra"};
    // The apostrophe must count as part of the name and not end a quoted text in the search
    // condition.
    QTest::newRow("quote") << "O'" << QStringList{"O'Neill"};
    QTest::newRow("empty offers nothing") << "" << QStringList();
}

void PickerSearchTest::players() {
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QCOMPARE(PickerSearch::players(m_state->playerNames, typed), names);
}

// Looks up names by key, with an empty text for the unknown key 99, then checks that such a lookup
// leaves a search in the squad rows where it was.
void PickerSearchTest::clubNameOfKey() {
    QCOMPARE(NombredeEquipo(m_state->Equipos, 7), QStringLiteral("betis"));
    QCOMPARE(NombredeEquipo(m_state->Equipos, 1), QStringLiteral("Athletic"));
    QCOMPARE(NombredeEquipo(m_state->Equipos, 99), QString());
    // It moves Equipos only: a walk of another record set goes on undisturbed.
    RecordSet& squads = m_state->RsJugadoreNombre;
    QVERIFY(squads.findFirst(LeagueConditions::playerNameBeginsWith(QStringLiteral("Zarra"))));
    NombredeEquipo(m_state->Equipos, 2);
    // findNext goes on from the current row, so it reaches 1941 only if the club lookup in between
    // left squads on Zarra's first row, 1940.
    QVERIFY(squads.findNext(LeagueConditions::playerNameBeginsWith(QStringLiteral("Zarra"))));
    QCOMPARE(squads.field(u"anos").toText(), QStringLiteral("1941"));
}

QTEST_GUILESS_MAIN(PickerSearchTest)
#include "PickerSearchTest.moc"
