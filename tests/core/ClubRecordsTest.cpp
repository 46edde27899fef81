// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubRecords.h"

#include "tests/core/SeasonMatchLines.h"

#include <QTest>

namespace {

QString recordText(const std::optional<RecordMatch>& record) {
    return record ? record->season + u' ' + matchLine(record->match) : QStringLiteral("none");
}

QString runText(const MatchRun& run) {
    if (run.length == 0)
        return QStringLiteral("none");
    return QStringLiteral("%1: %2/%3-%4/%5")
        .arg(run.length)
        .arg(run.firstSeason)
        .arg(run.firstMatchday)
        .arg(run.lastSeason)
        .arg(run.lastMatchday);
}

// A plays 1990, misses 1991 and comes back for 1992 and 1993.
std::vector<MatchesOfSeason> league() {
    return {{"1990", seasonMatches({"1 B A 4 1", "2 C A 2 1", "3 A B 3 0", "4 C A 0 1"})},
            {"1991", seasonMatches({"1 B C 1 0"})},
            {"1992", seasonMatches({"1 A B 2 0", "2 B A 0 2", "3 A C - -", "4 C A 1 3", "5 A B 0 5",
                                    "6 A C 4 4"})},
            {"1993", seasonMatches({"1 A B 1 0", "2 C A 0 0", "3 A B 2 2"})}};
}

QStringList recordLines(const ClubRecords& r) {
    return {"home win " + recordText(r.biggestHomeWin),
            "away win " + recordText(r.biggestAwayWin),
            "home defeat " + recordText(r.biggestHomeDefeat),
            "away defeat " + recordText(r.biggestAwayDefeat),
            "most goals " + recordText(r.highestScoring),
            "wins " + runText(r.wins),
            "unbeaten " + runText(r.unbeaten),
            "defeats " + runText(r.defeats)};
}

} // namespace

class ClubRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void records_data();
    void records();
    void everyClubAtOnceAsEachAlone();
};

void ClubRecordsTest::records_data() {
    QTest::addColumn<QString>("club");
    QTest::addColumn<QStringList>("expected");
    // The away wins by two: the one with more goals. The wins of 1990 do not run on into
    // 1992; the unbeaten run of 1992 goes on into 1993; the match without a score is passed.
    QTest::newRow("A") << "A"
                       << QStringList{"home win 1990 3 A B 3 0",    "away win 1992 4 C A 1 3",
                                      "home defeat 1992 5 A B 0 5", "away defeat 1990 1 B A 4 1",
                                      "most goals 1992 6 A C 4 4",  "wins 3: 1992/1-1992/4",
                                      "unbeaten 4: 1992/6-1993/3",  "defeats 2: 1990/1-1990/2"};
    QTest::newRow("no matches") << "Z" << QStringList{"home win none",    "away win none",
                                                      "home defeat none", "away defeat none",
                                                      "most goals none",  "wins none",
                                                      "unbeaten none",    "defeats none"};
}

void ClubRecordsTest::records() {
    QFETCH(QString, club);
    QFETCH(QStringList, expected);
    QCOMPARE(recordLines(clubRecords(league(), club)), expected);
    QCOMPARE(recordLines(leagueClubRecords(league()).value(club)), expected);
}

// Walked for every club at once, each club's records are its own, a club that plays itself
// (as damaged data may have it) counted once: D wins its first two matches, and its two of
// 1996 after the season it misses are another run.
void ClubRecordsTest::everyClubAtOnceAsEachAlone() {
    std::vector<MatchesOfSeason> matches = league();
    matches.push_back({"1994", seasonMatches({"1 D D 2 1", "2 D A 3 0", "3 B D - -"})});
    matches.push_back({"1995", seasonMatches({"1 A B 1 1"})});
    matches.push_back({"1996", seasonMatches({"1 D C 1 0", "2 C D 0 2"})});
    const QHash<QString, ClubRecords> all = leagueClubRecords(matches);
    QCOMPARE(all.size(), 4);
    for (const QString club : {"A", "B", "C", "D"})
        QCOMPARE(recordLines(all.value(club)), recordLines(clubRecords(matches, club)));
    QCOMPARE(recordLines(all.value("D")).mid(5),
             (QStringList{"wins 2: 1994/1-1994/2", "unbeaten 2: 1994/1-1994/2", "defeats none"}));
}

QTEST_GUILESS_MAIN(ClubRecordsTest)
#include "ClubRecordsTest.moc"
