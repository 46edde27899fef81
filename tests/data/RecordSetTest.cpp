// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecordSet.h"

#include "tests/support/MemoryTables.h"

#include <QTest>
#include <algorithm>

// Checks how a RecordSet sorts, searches and steps through rows, on small tables written out in
// each test. In the cells "#5" is a number, "~" is Null and anything else is text; a "#" before a
// column name is not part of the name. A test builds its table, opens a set on it with a list of
// sort keys, then compares the rows met in a walk with a list written by hand. The expected lists
// follow the sorted order, which is also what position() counts in, not the order of the table.
class RecordSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void order_data();
    void order();
    void laterKeysBreakTies();
    void eachSpellingOfANameInOneRun();
    void findWalksEachMatchOnceInOrder();
    void findWithoutMatch();
    void columnInOrderHoldsEachPositionsCell();
    void distinctInOrderNamesEachPositionsValue();
    void moveWalksAllRows();
    void emptyTableIsAtEnd();
    void fieldNamesIgnoreCase();
};

// Needed for TextOrder to serve as a column of test data.
Q_DECLARE_METATYPE(TextOrder)

void RecordSetTest::order_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<TextOrder>("textOrder");
    // Holds the table positions of the values in the order a walk must meet them: {1, 2, 0, 3} for
    // b, A, a, B means A, a, b, B.
    QTest::addColumn<QList<int>>("order");
    const TextOrder keys = TextOrder::Keys;
    const TextOrder names = TextOrder::Names;

    QTest::newRow("case ignored, ties in table order")
        << QStringList{"b", "A", "a", "B"} << keys << QList<int>{1, 2, 0, 3};
    // An accent decides only when the letters are equal: "Atletico" comes before "Atlético"
    // although it is later in the table, while "Ávila" still comes before "Betis".
    QTest::newRow("accents beside their letter")
        << QStringList{"Zaragoza", "Ávila", "Atlético", "Atletico", "Betis"} << keys
        << QList<int>{3, 2, 1, 4, 0};
    // Here ñ is a letter of its own and not an accented n: "Ñandú" comes after "Nz", whereas read
    // as "Nandu" it would come before "Nunez".
    QTest::newRow("ñ after n") << QStringList{"Ona", "Nuñez", "Ñandú", "Nunez", "Nz"} << keys
                               << QList<int>{3, 1, 4, 2, 0};
    // The two Nulls tie, so they keep their table order, 1 before 3.
    QTest::newRow("Null first") << QStringList{"b", "~", "a", "~"} << keys
                                << QList<int>{1, 3, 2, 0};
    QTest::newRow("Null before the empty text")
        << QStringList{"a", "", "~"} << keys << QList<int>{2, 1, 0};
    // The result is -1, 9, 9.5, 10, 100; compared as texts, 10 would come before 9.
    QTest::newRow("numbers numerically")
        << QStringList{"#10", "#9", "#100", "#-1", "#9.5"} << keys << QList<int>{3, 1, 4, 0, 2};
    // The kind outranks the content: the text "1" comes after the number 5.
    QTest::newRow("numbers before texts")
        << QStringList{"x", "#5", "~", "1"} << keys << QList<int>{2, 1, 3, 0};
    // All three spell seven, yet they stay distinct keys: " 7", then "07", then "7 ".
    QTest::newRow("keys: a blank-padded key before digits")
        << QStringList{"07", "7 ", " 7"} << keys << QList<int>{2, 0, 1};

    QTest::newRow("names: case ignored, ties in table order")
        << QStringList{"b", "A", "a", "B"} << names << QList<int>{1, 2, 0, 3};
    // "O'Donnell" sorts as "ODonnell", after "Ob", and "De-Paul" as "DePaul", after "Dea". If the
    // signs counted as symbols ahead of letters, both would move to the front of their group.
    QTest::newRow("names: apostrophes, hyphens and periods skipped")
        << QStringList{"O'Donnell", "Ob", "Oa", "J.Pérez", "Jb", "Dea", "De-Paul"} << names
        << QList<int>{5, 6, 4, 3, 2, 1, 0};
    // Unlike the hyphen, the blank is compared, and it comes before letters, so "De Paul" precedes
    // "Dea".
    QTest::newRow("names: a blank counts")
        << QStringList{"Dea", "De Paul"} << names << QList<int>{1, 0};
    // "Łódź" is placed as if it began with a plain L, between "La" and "Ma".
    QTest::newRow("names: letters beside their base letters")
        << QStringList{"Zaragoza", "Łódź", "Ma", "La"} << names << QList<int>{3, 1, 2, 0};
    QTest::newRow("names: ñ after n") << QStringList{"Ona", "Nuñez", "Ñandú", "Nunez", "Nz"}
                                      << names << QList<int>{3, 1, 4, 2, 0};
    QTest::newRow("names: Null, numbers, then symbols before digits")
        << QStringList{"1", "?", "#5", "~"} << names << QList<int>{3, 2, 1, 0};
}

void RecordSetTest::order() {
    QFETCH(QStringList, values);
    QFETCH(TextOrder, textOrder);
    QFETCH(QList<int>, order);

    QList<QStringList> rows;
    // The id is the row's position in the input, stored as a number, so the ids read in a walk are
    // the sorted order itself.
    for (int i = 0; i < values.size(); ++i)
        rows.append({QStringLiteral("#%1").arg(i), values[i]});
    const Table table = memoryTable(QStringLiteral("t"), {"#id", "valor"}, rows);
    RecordSet records(table, {{QStringLiteral("valor"), textOrder}});

    QList<int> ids;
    for (const QString& id : walkRows(records, {QStringLiteral("id")}))
        ids.append(id.toInt());
    QCOMPARE(ids, order);
}

void RecordSetTest::laterKeysBreakTies() {
    // The x rows come first, ordered by b: Null (id 4), 2 (id 2), 10 (id 1). The y rows tie on
    // both keys and keep their table order, 0 then 3. X and x must count as equal, or b would
    // never be compared between them.
    const Table table = memoryTable(QStringLiteral("t"), {"a", "#b", "#id"},
                                    {{"y", "#2", "#0"},
                                     {"X", "#10", "#1"},
                                     {"x", "#2", "#2"},
                                     {"Y", "#2", "#3"},
                                     {"x", "~", "#4"}});
    RecordSet records(table, {{QStringLiteral("A")}, {QStringLiteral("b")}});
    QCOMPARE(walkRows(records, {"id"}), (QStringList{"4", "2", "1", "0", "3"}));
}

// A name written with an apostrophe and without one ties on the letters, yet each spelling's
// rows stay together, so a list of names that skips repeats lists each spelling once. Case
// alone still ties.
void RecordSetTest::eachSpellingOfANameInOneRun() {
    const Table table = memoryTable(QStringLiteral("t"), {"nombre", "anos"},
                                    {{"O'Donnell", "1991"},
                                     {"ODonnell", "1990"},
                                     {"O'Donnell", "1990"},
                                     {"Odonnell", "1989"},
                                     {"Oa", "2000"}});
    // Within "O'Donnell" the years run 1990, 1991, then start again at 1989 for the spellings
    // without an apostrophe. If all spellings tied fully, the years alone would order them and the
    // 1989 row would come first. "Odonnell" and "ODonnell" differ only in case, so the year does
    // order those two.
    RecordSet records(table, {{QStringLiteral("nombre"), TextOrder::Names},
                              {QStringLiteral("anos"), TextOrder::Keys}});
    QCOMPARE(walkRows(records, {"nombre", "anos"}),
             (QStringList{"Oa|2000", "O'Donnell|1990", "O'Donnell|1991", "Odonnell|1989",
                          "ODonnell|1990"}));
}

void RecordSetTest::findWalksEachMatchOnceInOrder() {
    const Table table = memoryTable(QStringLiteral("t"), {"nombre", "#n"},
                                    {{"c", "#1"}, {"a", "#1"}, {"b", "#2"}, {"d", "#1"}});
    RecordSet records(table, {{QStringLiteral("nombre")}});
    const Condition one = Condition::numberEquals(QStringLiteral("n"), 1);

    // In sorted order "b" lies between the matches "a" and "c", so the search has to pass over a
    // row that does not match.
    QCOMPARE(findRows(records, one, {"nombre"}), (QStringList{"a", "c", "d"}));
    QVERIFY(records.noMatch());
    // Searching on after a failed search fails again; it does not wrap round to the first match.
    QVERIFY(!records.findNext(one));
    QVERIFY(records.noMatch());

    // A new walk starts from the first row whatever the last one left.
    QVERIFY(records.findFirst(one));
    // A search that succeeds clears the mark left by the one that failed.
    QVERIFY(!records.noMatch());
    QCOMPARE(shownValue(records.field(u"nombre")), QStringLiteral("a"));
}

void RecordSetTest::findWithoutMatch() {
    const Table table = memoryTable(QStringLiteral("t"), {"nombre"}, {{"a"}, {"b"}});
    RecordSet records(table, {});
    QVERIFY(
        records.findFirst(Condition::textEquals(QStringLiteral("nombre"), QStringLiteral("b"))));

    // The set stands on "b" when this search fails, which gives the checks below something to
    // lose.
    QVERIFY(
        !records.findFirst(Condition::textEquals(QStringLiteral("nombre"), QStringLiteral("z"))));
    QVERIFY(records.noMatch());
    // A failed search leaves no row to read: the field is Null and not the "b" found before.
    QVERIFY(records.field(u"nombre").isNull());
}

// A walk reads a column in order at its position: the cells it would read from the table.
void RecordSetTest::columnInOrderHoldsEachPositionsCell() {
    const Table table =
        memoryTable(QStringLiteral("t"), {"nombre", "#n", "#gol"},
                    {{"c", "#1", "#3"}, {"a", "#1", "~"}, {"b", "#2", "#5"}, {"d", "#1", "#7"}});
    RecordSet records(table, {{QStringLiteral("nombre")}});
    // Sorted by name, the goals are Null, 5, 3, 7. There is one entry for each row of the table,
    // whether or not a search will match it.
    const std::vector<Value>& goals = records.columnInOrder(records.column(u"gol"));
    QCOMPARE(goals.size(), size_t(4));
    const Condition one = Condition::numberEquals(QStringLiteral("n"), 1);
    QStringList read;
    for (bool found = records.findFirst(one); found; found = records.findNext(one)) {
        // position() serves directly as the index into the column, also when a search has skipped
        // rows: the matches are at 0, 2 and 3.
        QCOMPARE(goals[static_cast<size_t>(records.position())], records.field(u"gol"));
        read.append(shownValue(goals[static_cast<size_t>(records.position())]));
    }
    QCOMPARE(read, (QStringList{"~", "3", "7"}));
    // A name that the table lacks still gives a full-length column, so a walk can index it without
    // checking first.
    const std::vector<Value>& missing = records.columnInOrder(records.column(u"falta"));
    QCOMPARE(missing.size(), size_t(4));
    QVERIFY(std::all_of(missing.begin(), missing.end(), [](const Value& v) { return v.isNull(); }));
}

// A walk counts by value at its position: the index of a cell holding the value it would read,
// -1 for Null; a column that is not there is all Null.
void RecordSetTest::distinctInOrderNamesEachPositionsValue() {
    const Table table =
        memoryTable(QStringLiteral("t"), {"nombre", "#n"},
                    {{"c", "#2"}, {"~", "#1"}, {"a", "#3"}, {"c", "#2"}, {"b", "#1"}});
    RecordSet records(table, {{QStringLiteral("n")}});
    // Sorting by n gives Null, b, c, c, a. ofPosition has one number per row, and that number
    // picks the entry in values, which points to a cell with that content.
    const DistinctInOrder& names = records.distinctInOrder(records.column(u"nombre"));
    QCOMPARE(names.ofPosition.size(), size_t(5));
    QStringList read;
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        const qint32 value = names.ofPosition[static_cast<size_t>(records.position())];
        // A negative number must mean Null and nothing else, because the walk skips the lookup in
        // values on that sign alone.
        QCOMPARE(value < 0, records.field(u"nombre").isNull());
        read.append(value < 0 ? QStringLiteral("~")
                              : shownValue(*names.values[static_cast<size_t>(value)]));
    }
    QCOMPARE(read, (QStringList{"~", "b", "c", "c", "a"}));
    const DistinctInOrder& missing = records.distinctInOrder(records.column(u"falta"));
    // The round brackets matter: they make five entries of -1, where braces would make the two
    // entries 5 and -1.
    QCOMPARE(missing.ofPosition, std::vector<qint32>(5, -1));
    QVERIFY(missing.values.empty());
}

void RecordSetTest::moveWalksAllRows() {
    const Table table = memoryTable(QStringLiteral("t"), {"#puesto"}, {{"#3"}, {"#1"}, {"#2"}});
    RecordSet records(table, {{QStringLiteral("puesto")}});

    QCOMPARE(walkRows(records, {"puesto"}), (QStringList{"1", "2", "3"}));
    // walkRows() leaves the set past its last row, where fields read as Null.
    QVERIFY(records.eof());
    QVERIFY(records.field(u"puesto").isNull());
    // Moving on from the end changes nothing, and moveFirst() can still bring the set back to the
    // first row.
    records.moveNext();
    QVERIFY(records.eof());
    records.moveFirst();
    QVERIFY(!records.eof());
    QCOMPARE(records.field(u"puesto"), Value::number(1));
}

void RecordSetTest::emptyTableIsAtEnd() {
    const Table table = memoryTable(QStringLiteral("t"), {"nombre"}, {});
    RecordSet records(table, {{QStringLiteral("nombre")}});
    records.moveFirst();
    QVERIFY(records.eof());
    // With no rows even this search must fail, and it sets noMatch() as a search over rows does.
    QVERIFY(!records.findFirst(Condition::beginsWith(QStringLiteral("nombre"), QString())));
    QVERIFY(records.noMatch());
}

void RecordSetTest::fieldNamesIgnoreCase() {
    const Table table = memoryTable(QStringLiteral("t"), {"Temporada", "#gf", "Incidencia"},
                                    {{"1999", "#40", "~"}});
    // The sort key, like the fields read below, is written in a different case from the table's
    // column.
    RecordSet records(table, {{QStringLiteral("TEMPORADA")}});
    records.moveFirst();
    QCOMPARE(records.field(u"temporada"), Value::text(QStringLiteral("1999")));
    QCOMPARE(records.field(u"GF"), Value::number(40));
    QVERIFY(records.field(u"incidencia").isNull());
    // A field that does not exist reads as Null, just like "Incidencia", which exists and holds
    // Null; the caller cannot tell the two apart by isNull().
    QVERIFY(records.field(u"falta").isNull());
}

QTEST_GUILESS_MAIN(RecordSetTest)
#include "RecordSetTest.moc"
