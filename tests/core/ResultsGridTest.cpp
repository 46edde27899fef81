// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResultsGrid.h"

#include "tests/core/SeasonMatchLines.h"

#include <QTest>

// Checks a grid of a season's results with home clubs along one side and away clubs along the
// other. The grid is built from match lines and a map of club names; the tests find a club's
// position in clubs() and use it to read a cell or its text. The last tests check the order of the
// clubs and the list of texts for cells with several matches.
class ResultsGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void cellTexts_data();
    void cellTexts();
    void clubsInSpanishOrder();
    void multiMatchTexts();
};

void ResultsGridTest::cells_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one match") << "C"
                               << "A" << QStringList{"1 C A 2 1"};
    // The direction counts: C at home to A and A at home to C are separate cells.
    QTest::newRow("the other way") << "A"
                                   << "C" << QStringList{"3 A C - -"};
    // The match of matchday 40 is given before that of matchday 2, so the grid has to sort within
    // the cell.
    QTest::newRow("twice, in matchday order") << "A"
                                              << "B" << QStringList{"2 A B 0 0", "40 A B 3 1"};
    // C did play B at home, so this cell stays empty only if home and away are kept apart.
    QTest::newRow("never met") << "B"
                               << "C" << QStringList{};
    QTest::newRow("diagonal") << "A"
                              << "A" << QStringList{};
}

void ResultsGridTest::cells() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QStringList, expected);
    // A line holds matchday, home club, away club and the two scores, with - for a missing score.
    // No club names are passed, and the clubs are expected in the order of their keys.
    const ResultsGrid grid(
        seasonMatches({"1 C A 2 1", "40 A B 3 1", "2 A B 0 0", "3 A C - -", "3 C B 1 1"}), {});
    // Checked first because the cell positions below come from indexOf, which gives -1 for a club
    // missing from the list.
    QCOMPARE(grid.clubs(), (QStringList{"A", "B", "C"}));
    QCOMPARE(matchLines(grid.cell(grid.clubs().indexOf(home), grid.clubs().indexOf(away))),
             expected);
}

void ResultsGridTest::cellTexts_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one match") << "C"
                               << "A"
                               << "2-1";
    // A match without a score shows a single dash, which keeps it apart from the empty text of a
    // pair that never met.
    QTest::newRow("no score") << "A"
                              << "C"
                              << "-";
    QTest::newRow("twice, in matchday order") << "A"
                                              << "B"
                                              << "0-0 / 12-1";
    QTest::newRow("never met") << "B"
                               << "C" << QString();
}

void ResultsGridTest::cellTexts() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, expected);
    const ResultsGrid grid(seasonMatches({"1 C A 2 1", "40 A B 12 1", "2 A B 0 0", "3 A C - -"}),
                           {});
    QCOMPARE(grid.cellText(grid.clubs().indexOf(home), grid.clubs().indexOf(away)), expected);
}

// Sorting goes by name while clubs() returns keys: Ávila, Nou, Ñáñez, Osasuna gives 4, 3, 2, 1. Ñ
// ranks between N and O, and the accent doesn't move Ávila to the end.
void ResultsGridTest::clubsInSpanishOrder() {
    const ClubNames names{{"1", "Osasuna"}, {"2", "Ñáñez"}, {"3", "Nou"}, {"4", "Ávila"}};
    const ResultsGrid grid(seasonMatches({"1 1 2 1 0", "1 3 4 2 2"}), names);
    QCOMPARE(grid.clubs(), (QStringList{"4", "3", "2", "1"}));
    // Position 3 is club 1 and position 2 is club 2, so this is the match 1-0 with club 1 at home.
    QCOMPARE(ResultsGrid::scoreText(grid.cell(3, 2).front()), QStringLiteral("1-0"));
    // One missing score is enough to drop the whole result: the known 3 isn't shown.
    QCOMPARE(ResultsGrid::scoreText(seasonMatches({"1 1 2 - 3"}).front()), QStringLiteral("-"));
}

void ResultsGridTest::multiMatchTexts() {
    // Two cells of the same two scores, one of three, single matches and a cell never met.
    const ResultsGrid grid(
        seasonMatches({"1 A B 1 0", "20 A B 2 2", "1 C A 2 1", "20 C A - -", "30 C A 0 3",
                       "2 B C 1 0", "21 B C 2 2", "2 B A 1 1", "3 A C 4 0"}),
        {});
    // A-B and B-C give the same text, which is listed once. C-A keeps its unscored match as a dash
    // in the middle; the single matches B-A and A-C add nothing.
    QCOMPARE(grid.multiMatchTexts(), (QStringList{"1-0 / 2-2", "2-1 / - / 0-3"}));
    // Two clubs that meet once at each ground fill two cells with one match each, so there is no
    // text to list.
    QCOMPARE(ResultsGrid(seasonMatches({"1 A B 1 0", "2 B A 0 1"}), {}).multiMatchTexts(),
             QStringList());
}

QTEST_GUILESS_MAIN(ResultsGridTest)
#include "ResultsGridTest.moc"
