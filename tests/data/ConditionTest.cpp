// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Condition.h"

#include "data/Table.h"
#include "tests/support/MemoryTables.h"

#include <QTest>

// Conditions tested row by row on the table's own order.
class ConditionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();

private:
    // A # marks a number field and its values, and ~ stands for Null. Each id equals its row
    // index, so the row lists expected below can be read as ids. The partido values vary the
    // padding inside fixed positions: 7 to 9 hold "007", "012", " 07", "7  " and "05X" in the
    // first rows that have a value, and the last value is too short to reach them.
    const Table m_table =
        memoryTable(QStringLiteral("t"), {"#id", "nombre", "#clave", "partido", "codigo"},
                    {{"#0", "Atlético", "#7", "199901007012", "007"},
                     {"#1", "ATLETICO", "#12", "199901012  7", "  7"},
                     {"#2", "O'Donnell", "#70", "199902 07012", "7 "},
                     {"#3", "Real*", "~", "2000017  012", "abc"},
                     {"#4", "~", "#107", "~", "~"},
                     {"#5", "Real Madrid", "#5", "20000105X012", ""},
                     {"#6", "Ñoño?", "#-7", "2000", "-7"}});
};

void ConditionTest::matches_data() {
    using C = Condition;
    QTest::addColumn<Condition>("condition");
    QTest::addColumn<QList<int>>("rows");

    // The field name is matched without regard to case as well. Row 1 stays out because its E has
    // no accent.
    QTest::newRow("text ignores case") << C::textEquals("NOMBRE", "atlético") << QList<int>{0};
    QTest::newRow("text counts accents") << C::textEquals("nombre", "Atletico") << QList<int>{1};
    QTest::newRow("quote is a character") << C::textEquals("nombre", "o'donnell") << QList<int>{2};
    QTest::newRow("star is a character") << C::textEquals("nombre", "Real*") << QList<int>{3};
    QTest::newRow("question mark is a character")
        << C::textEquals("nombre", "ñoño?") << QList<int>{6};
    // The number is compared by its text as a whole, so 70 and 107 do not match "7".
    QTest::newRow("text against a number field") << C::textEquals("clave", "7") << QList<int>{0};

    QTest::newRow("number") << C::numberEquals("clave", 7) << QList<int>{0};
    QTest::newRow("negative number") << C::numberEquals("clave", -7) << QList<int>{6};
    // Row 3 has a Null clave, which must not be read as zero.
    QTest::newRow("Null is no number") << C::numberEquals("clave", 0) << QList<int>{};
    // Leading zeros and blanks on either side are ignored: "007", "  7" and "7 " all read as 7,
    // while "abc" and the empty text match no number.
    QTest::newRow("text read as a number") << C::numberEquals("codigo", 7) << QList<int>{0, 1, 2};
    QTest::newRow("signed text read as a number") << C::numberEquals("codigo", -7) << QList<int>{6};

    QTest::newRow("prefix ignores case") << C::beginsWith("nombre", "at") << QList<int>{0, 1};
    QTest::newRow("prefix star is a character")
        << C::beginsWith("nombre", "real*") << QList<int>{3};
    QTest::newRow("prefix quote is a character") << C::beginsWith("nombre", "O'") << QList<int>{2};
    QTest::newRow("prefix percent is a character") << C::beginsWith("nombre", "%") << QList<int>{};
    QTest::newRow("prefix ñ ignores case") << C::beginsWith("nombre", "ñOÑ") << QList<int>{6};
    // Row 4 is left out: Null has no text, so not even the empty prefix fits it.
    QTest::newRow("empty prefix: every text")
        << C::beginsWith("nombre", "") << QList<int>{0, 1, 2, 3, 5, 6};

    // Positions count from 1 and include both ends. Positions 7 to 9 give "007" in row 0, " 07" in
    // row 2 and "7  " in row 3.
    QTest::newRow("slice with leading zeros, blanks, trailing blanks")
        << C::sliceNumberEquals("partido", 7, 9, 7) << QList<int>{0, 2, 3};
    QTest::newRow("slice with two leading blanks")
        << C::sliceNumberEquals("partido", 10, 12, 7) << QList<int>{1};
    // Row 5 has "05X" there. The digits before the X do not make it 5.
    QTest::newRow("slice that is no number")
        << C::sliceNumberEquals("partido", 7, 9, 5) << QList<int>{};
    // The "2000" of row 6 ends before position 7, and a slice with nothing in it is not zero.
    QTest::newRow("slice past the end") << C::sliceNumberEquals("partido", 7, 9, 0) << QList<int>{};
    QTest::newRow("slice of text")
        << C::sliceTextEquals("partido", 1, 4, "1999") << QList<int>{0, 1, 2};
    QTest::newRow("slice of text, longer")
        << C::sliceTextEquals("partido", 1, 6, "199901") << QList<int>{0, 1};
    // Row 6 has four characters, so its slice is shortened to "2000" and matches. Rows 3 and 5
    // give "200001" and do not.
    QTest::newRow("slice as far as the field reaches")
        << C::sliceTextEquals("partido", 1, 6, "2000") << QList<int>{6};

    // An unknown field is no error; the condition just matches no row, even when compared with 0
    // as in the next line.
    QTest::newRow("missing field") << C::textEquals("falta", "x") << QList<int>{};
    QTest::newRow("missing field, number") << C::numberEquals("falta", 0) << QList<int>{};

    // Alone, these three match rows 0 and 1, row 1, and row 2. The two nested cases below differ
    // only in grouping, and row 2 shows which grouping was kept.
    const Condition atl = C::beginsWith("nombre", "atl");
    const Condition twelve = C::numberEquals("clave", 12);
    const Condition seventy = C::numberEquals("clave", 70);
    // The parentheses are needed, since << binds more tightly than && and ||.
    QTest::newRow("and") << (atl && twelve) << QList<int>{1};
    QTest::newRow("or") << (C::numberEquals("clave", 7) || twelve) << QList<int>{0, 1};
    QTest::newRow("and under or") << ((atl && twelve) || seventy) << QList<int>{1, 2};
    QTest::newRow("or under and") << (atl && (twelve || seventy)) << QList<int>{1};
}

void ConditionTest::matches() {
    QFETCH(Condition, condition);
    QFETCH(QList<int>, rows);

    // The condition is bound to the table once and then asked about each row by index.
    const Condition::Bound bound = condition.bind(m_table);
    QList<int> found;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        if (bound.matches(row))
            found.append(row);
    }
    QCOMPARE(found, rows);
}

QTEST_GUILESS_MAIN(ConditionTest)
#include "ConditionTest.moc"
