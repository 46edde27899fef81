// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DerivedMatchdays.h"

#include <QStringList>
#include <QTest>

// Checks derivedMatchdays, which gives a matchday number to each match of a list held in playing
// order. Each data row writes the matches as "home-away" pairs of club numbers and the expected
// days as a line of the same length. The one test splits the pairs into integers, calls the
// function and joins the result back into text, so a failure shows both whole sequences.
class DerivedMatchdaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchdays_data() {
        QTest::addColumn<QString>("played"); // matches in the order played, "home-away"
        QTest::addColumn<QString>("matchdays");
        QTest::newRow("a round each weekend") << "0-1 2-3 1-2 3-0 0-2 1-3"
                                              << "1 1 2 2 3 3";
        QTest::newRow("a club twice opens the next matchday") << "0-1 1-2 2-3"
                                                              << "1 2 1";
        // 2-3 of matchday 1 put off until after matchday 2 goes back to matchday 1.
        QTest::newRow("a match put off") << "0-1 1-2 0-3 2-3"
                                         << "1 2 2 1";
        // Six clubs make three matches a matchday. 4-5 comes fourth, after 0-2 has opened matchday
        // 2, yet counts for matchday 1, where neither club has played.
        QTest::newRow("a matchday's last match after the next began")
            << "0-1 2-3 0-2 4-5 1-4 3-5 1-3 4-2 0-5 5-1 3-4 2-0"
            << "1 1 2 1 2 2 3 3 3 4 4 4";
        QTest::newRow("a club missing one matchday, the other not") << "0-1 2-3 1-2 0-3 3-1"
                                                                    << "1 1 2 2 3";
    }
    void matchdays() {
        QFETCH(QString, played);
        QFETCH(QString, matchdays);
        std::vector<std::pair<int, int>> pairs;
        for (const QString& match : played.split(' ')) {
            const QStringList clubs = match.split('-');
            pairs.emplace_back(clubs[0].toInt(), clubs[1].toInt());
        }
        QStringList days;
        for (int day : derivedMatchdays(pairs))
            days.append(QString::number(day));
        QCOMPARE(days.join(' '), matchdays);
    }
};

QTEST_GUILESS_MAIN(DerivedMatchdaysTest)
#include "DerivedMatchdaysTest.moc"
