// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueConditions.h"
#include "data/LeagueQueries.h"
#include "tests/support/MemoryTables.h"
#include "tests/support/RecordSetNames.h"
#include "tests/support/SmallLeague.h"
#include "tools/pelotrix-db/DemoLeague.h"

#include <QSet>
#include <QTest>
#include <memory>

// Every named search over the demo league, with the small league's hostile rows (quotes,
// empty texts, Nulls, keys with leading zeros and blanks) added: the indexes must find the
// rows a scan of every row finds, in the same order.
class RecordSetIndexTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before any data or test function, which walks_data() relies on
    // because it reads its search values out of m_database.
    void initTestCase();
    void walks_data();
    void walks();
    void nextSearchFromAnyRow();

private:
    // The reference is to a set held by m_queries, so its current row and its index switch carry
    // over from one walk to the next.
    RecordSet& recordSet(const QString& name);
    QStringList walk(const QString& recordSet, const Condition& condition, bool indexed);
    QStringList distinct(const QString& table, const QString& field, int step = 1) const;

    // Declared before m_queries, which is built on it, so the queries are destroyed first.
    LeagueDatabase m_database;
    std::unique_ptr<LeagueQueries> m_queries;
};

// Lets a whole list of conditions be one cell of the data table that walks() fetches.
Q_DECLARE_METATYPE(QList<Condition>)

namespace {

// The demo table with the rows of the small league's table of that name appended, fields
// matched by name.
Table withRowsOf(const Table& demo, const LeagueDatabase& small) {
    // Working on a copy keeps the demo rows at the front in their own order; the extra rows follow
    // them.
    Table merged = demo;
    const Table* extra = small.table(demo.name());
    if (!extra)
        return merged;
    for (int row = 0; row < extra->rowCount(); ++row) {
        std::vector<Value> values;
        for (const Column& column : demo.columns()) {
            // A demo column that the small table lacks has index -1 and gets Null. A column found
            // only in the small table is dropped, so each appended row has exactly the demo
            // table's columns.
            const int from = extra->columnIndex(column.name);
            values.push_back(from < 0 ? Value() : extra->at(row, from));
        }
        merged.appendRow(std::move(values));
    }
    return merged;
}

// Search values that distinct() adds to every list: quotes, wildcard signs, blanks before or
// after, and different spellings of one number such as "07" and " 7". An index that folds or trims
// its keys differently from the comparison in a scan would give itself away on these.
const QStringList hostileTexts = {"",     " ",     "'",     "''", "o'donnell", "*",  "%", "?", "a*",
                                  "NULL", "1950 ", " 1950", "0",  "07",        " 7", "ñ", "Ñ"};

} // namespace

// The demo league decides which tables exist: a table found only in the small league is not added.
// The queries are made last, once every table is in the database.
void RecordSetIndexTest::initTestCase() {
    const LeagueDatabase small = smallLeague();
    const DemoLeague demo;
    for (const Table& table : demo.tables())
        m_database.addTable(withRowsOf(table, small));
    m_queries = std::make_unique<LeagueQueries>(m_database);
}

RecordSet& RecordSetIndexTest::recordSet(const QString& name) {
    return recordSetNamed(*m_queries, name);
}

// Runs one search either by index or by scan and returns the matching rows as texts. Calling it
// twice with the same condition, once each way, gives two lists that can be compared directly.
QStringList RecordSetIndexTest::walk(const QString& name, const Condition& condition,
                                     bool indexed) {
    RecordSet& records = recordSet(name);
    records.setIndexed(indexed);
    // Every column goes into the row text, so two rows that differ in a single field cannot pass
    // for each other.
    QStringList fields;
    for (const Column& column : records.table().columns())
        fields.append(column.name);
    const QStringList rows = findRows(records, condition, fields);
    // The set is shared with later searches, so indexing is switched on again whichever way this
    // walk ran.
    records.setIndexed(true);
    return rows;
}

// The values of a field in the table, each once, every step-th kept; the hostile texts added.
QStringList RecordSetIndexTest::distinct(const QString& table, const QString& field,
                                         int step) const {
    // The name must be that of a table in m_database, since the pointer is dereferenced without a
    // check.
    const Table& rows = *m_database.table(table);
    const int column = rows.columnIndex(field);
    QStringList values;
    QSet<QString> seen;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // A Null reads as an empty text here, so Null and empty cells count as one value.
        const QString value = rows.at(row, column).toText();
        if (!seen.contains(value)) {
            seen.insert(value);
            // The list keeps the order of first appearance, which the set alone would not; that
            // makes the choice by step repeatable.
            values.append(value);
        }
    }
    QStringList kept;
    // With step 11 the values at 0, 11, 22 and so on are kept.
    for (int i = 0; i < values.size(); i += step)
        kept.append(values[i]);
    // The hostile texts are added after the thinning, so no step can drop one. A text that the
    // table also holds may then appear twice, which only repeats a condition.
    return kept + hostileTexts;
}

// Each data row stands for one named search: the record set it runs on and a list of conditions
// made from values in the tables. Searches with two arguments take a sample of the pairs, since
// all of them would be far more walks.
void RecordSetIndexTest::walks_data() {
    using namespace LeagueConditions;
    QTest::addColumn<QString>("recordSet");
    QTest::addColumn<QList<Condition>>("conditions");

    const QStringList clubs = distinct("equipos", "nombre");
    const QStringList seasons = distinct("temporad", "temporada");
    const QStringList players = distinct("jugadore", "nombre", 11);
    // The fixed keys come first, then those of the clubs. The filter below drops texts that
    // toInt() turns into 0, such as "NULL" and "a*", while "07" gives 7 once more.
    QList<int> keys = {0, -1, 7, 999, 1000};
    for (const QString& key : distinct("equipos", "clave"))
        if (!key.isEmpty() && key.toInt() > 0)
            keys.append(key.toInt());
    QStringList prefixes;
    for (const QString& name : clubs + players) {
        // A name such as "Real" gives "R", "Re" and "Rea", each also in capitals, so that prefixes
        // are tried in a case other than the stored one.
        for (int length = 1; length <= 3 && length <= name.size(); ++length) {
            prefixes.append(name.left(length));
            prefixes.append(name.left(length).toUpper());
        }
    }
    // Names share beginnings, and a capital first letter gives the same prefix twice, so without
    // this many searches would be repeated.
    prefixes.removeDuplicates();

    const auto each = [](const QStringList& values, const auto& make) {
        QList<Condition> conditions;
        for (const QString& value : values)
            conditions.append(make(value));
        return conditions;
    };
    const auto eachKey = [&](const auto& make) {
        QList<Condition> conditions;
        for (const int key : keys)
            conditions.append(make(key));
        return conditions;
    };

    QTest::newRow("clubNamed") << "Equipos" << each(clubs, clubNamed);
    QTest::newRow("clubWithKey") << "Equipos" << eachKey(clubWithKey);
    QTest::newRow("clubNameBeginsWith") << "Equipos" << each(prefixes, clubNameBeginsWith);

    QList<Condition> clubInSeason;
    QList<Condition> matchdays;
    // Season i takes every fourth key from i % 4 on: season 0 takes keys 0, 4, 8 and season 1
    // takes 1, 5, 9. Any four seasons in a row therefore use all the keys between them.
    for (int i = 0; i < seasons.size(); ++i) {
        for (int k = i % 4; k < keys.size(); k += 4)
            clubInSeason.append(matchesOfClubInSeason(keys[k], seasons[i]));
        // The day is joined straight onto the season, so "1950" gives "195001" and also the odd
        // forms "19501", "1950 1" and plain "1950".
        for (const char* day : {"01", "1", " 1", "07", "30", "38", "00", ""})
            matchdays.append(matchesOfMatchday(seasons[i] + QLatin1String(day)));
    }
    QList<Condition> fixtures;
    // Positions of like parity are paired, 0 with 0, 2, 4 and 1 with 1, 3, 5. That halves the
    // pairs and still includes a key paired with itself.
    for (int h = 0; h < keys.size(); ++h)
        for (int a = h % 2; a < keys.size(); a += 2)
            fixtures.append(matchesOfFixture(keys[h], keys[a]));
    QTest::newRow("matchesOfClubInSeason") << "RsPartidos" << clubInSeason;
    QTest::newRow("matchesOfClub") << "RsPartidos" << eachKey(matchesOfClub);
    QTest::newRow("matchesOfSeason") << "RsPartidos" << each(seasons, matchesOfSeason);
    QTest::newRow("matchesOfMatchday") << "RsPartidos" << matchdays;
    QTest::newRow("matchesOfFixture") << "RsPartidos" << fixtures;

    QTest::newRow("standingsOfClub") << "RsTemporad" << each(clubs, standingsOfClub);
    QTest::newRow("standingsOfSeason") << "RsTemporad" << each(seasons, standingsOfSeason);

    QList<Condition> playerInSeason;
    // These two are fixed, so an unpadded matchday and "00" are tried whatever seasons the tables
    // hold.
    QList<Condition> clubInMatchday = {goalsOfClubInMatchday("1950", "1", 7),
                                       goalsOfClubInMatchday("1950", "00", 7)};
    QList<Condition> goalsInSeason;
    for (int i = 0; i < seasons.size(); ++i) {
        for (int p = i % 40; p < players.size(); p += 40)
            playerInSeason.append(goalsOfPlayerInSeason(seasons[i], players[p]));
        for (int k = i % 5; k < keys.size(); k += 5) {
            goalsInSeason.append(goalsOfClubInSeason(keys[k], seasons[i]));
            // Only seasons 0, 3, 6 and so on add matchday searches. Their starting keys i % 5 run
            // 0, 3, 1, 4, 2, so all five offsets still get a turn.
            if (i % 3 == 0)
                for (const char* day : {"01", "17"})
                    clubInMatchday.append(goalsOfClubInMatchday(seasons[i], day, keys[k]));
        }
    }
    QTest::newRow("goalsOfPlayerInSeason") << "RsJugador" << playerInSeason;
    QTest::newRow("goalsOfClubInMatchday") << "RsJugador" << clubInMatchday;
    QTest::newRow("goalsOfClubInSeason") << "RsJugador" << goalsInSeason;
    QTest::newRow("goalsOfClub") << "RsJugador" << eachKey(goalsOfClub);
    QTest::newRow("goalsOfPlayer") << "RsJugador" << each(players, goalsOfPlayer);
    QTest::newRow("goalsOfSeason") << "RsJugador" << each(seasons, goalsOfSeason);

    QList<Condition> squads;
    // Again a sample: season i takes every third club from i % 3 on.
    for (int i = 0; i < seasons.size(); ++i)
        for (int c = i % 3; c < clubs.size(); c += 3)
            squads.append(squadOfClubInSeason(seasons[i], clubs[c]));
    QTest::newRow("squadOfClubInSeason") << "RsJugadoreAnos" << squads;
    QTest::newRow("squadRowsOfPlayer") << "RsJugadoreAnos" << each(players, squadRowsOfPlayer);
    QTest::newRow("playerNameBeginsWith")
        << "RsJugadoreNombre" << each(prefixes, playerNameBeginsWith);
}

void RecordSetIndexTest::walks() {
    QFETCH(QString, recordSet);
    QFETCH(QList<Condition>, conditions);
    QVERIFY(!conditions.isEmpty());
    int rowsFound = 0;
    for (qsizetype i = 0; i < conditions.size(); ++i) {
        // The scan is the reference. Both walks use the same record set, so the index switch is
        // the only difference between them.
        const QStringList scanned = walk(recordSet, conditions[i], false);
        const QStringList indexed = walk(recordSet, conditions[i], true);
        // Comparing the lists checks the order as well as the rows. In the message, value(0) gives
        // an empty text for a list without rows, so it can be built even when one walk found
        // nothing.
        if (indexed != scanned)
            QFAIL(qPrintable(QStringLiteral("condition %1: %2 rows by index, %3 by scan; first "
                                            "index row %4, first scan row %5")
                                 .arg(i)
                                 .arg(indexed.size())
                                 .arg(scanned.size())
                                 .arg(indexed.value(0), scanned.value(0))));
        rowsFound += static_cast<int>(scanned.size());
    }
    // The cases must reach real rows, not only misses.
    QVERIFY(rowsFound > 0);
}

// A next search starts after the current row wherever a move put it, as a scan does.
void RecordSetIndexTest::nextSearchFromAnyRow() {
    const Condition condition = LeagueConditions::matchesOfClub(7);
    QList<QStringList> walks;
    // The first pass scans and the second uses the index, so walks[0] is what walks[1] must equal.
    for (const bool indexed : {false, true}) {
        RecordSet& records = m_queries->RsPartidos;
        records.setIndexed(indexed);
        QStringList keys;
        for (bool found = records.findFirst(condition); found;
             found = records.findNext(condition)) {
            keys.append(records.field(u"partido").toText());
            // Two moves leave the current row two past the match. After a match at position 10 the
            // next search starts from 12 and looks at 13 first, so an index that simply stepped to
            // its next entry would return matches that the scan passes over.
            records.moveNext();
            records.moveNext();
        }
        walks.append(keys);
    }
    m_queries->RsPartidos.setIndexed(true);
    // Guards against a comparison of two empty or very short lists, which would prove little.
    QVERIFY(walks[0].size() > 10);
    QCOMPARE(walks[1], walks[0]);
}

QTEST_GUILESS_MAIN(RecordSetIndexTest)
#include "RecordSetIndexTest.moc"
