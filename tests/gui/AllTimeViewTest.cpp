// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/ListBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Tab "Varios": "Ver" shows the all-time table, rows 1 to 34 on the left, 35 to 70 on the
// right, nothing after the 70th.
class AllTimeViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void laidOut();
    void halves_data();
    void halves();
    void verTwiceShowsOnce();
    void bigTotalsAndNulls();

private:
    // The texts of one column of the left (List22..27) or right (List28..33) half.
    QStringList column(int list);
    bool openWithRows(int rows);
};

// Opens the window on a table of this many rows, and is false when no window comes. The figures
// follow from puesto, so that a field in the wrong column shows: puesto 35 has 3000 - 35 = 2965,
// 2035, 1035 and 72 - 35 = 37. With 0 rows nothing is added.
bool AllTimeViewTest::openWithRows(int rows) {
    LeagueFixture fixture;
    // Written out of order: the table is shown in the order of puesto.
    for (int puesto = rows; puesto >= 1; --puesto)
        fixture.addAllTimeRow(puesto, QStringLiteral("Club %1").arg(puesto), 3000 - puesto,
                              2000 + puesto, 1000 + puesto, 72 - puesto % 72);
    return openWindow(fixture) != nullptr;
}

// A list that is not found gives the one text "missing", so a comparison with an empty column
// fails instead of passing.
QStringList AllTimeViewTest::column(int list) {
    const QByteArray name = "List" + QByteArray::number(list);
    const ListBox* found = control<ListBox>(name.constData());
    return found ? items(found) : QStringList{QStringLiteral("missing")};
}

void AllTimeViewTest::laidOut() {
    QVERIFY(openWithRows(3));
    QCOMPARE(control<QGroupBox>("Frame8")->title(),
             QStringLiteral("Clasificación Historica de Primera División "));
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("Ver"));
    QCOMPARE(control<QLabel>("LblHistorica1")->text(),
             QStringLiteral("Puesto       Equipo             Puntos       G.F.          G.C.     "
                            "Tempo"));
    QCOMPARE(control<QLabel>("LblHistorica2")->text(),
             QStringLiteral("Puesto        Equipo           Puntos        G.F.          G.C.     "
                            "Tempo"));
    // The league has three rows by now, but nothing is listed until "Ver" is pressed.
    for (int list = 22; list <= 33; ++list)
        QCOMPARE(column(list), QStringList());
    // Each column begins under its header word, the halves side by side without overlap.
    for (int list = 22; list < 33; ++list) {
        const QByteArray name = "List" + QByteArray::number(list);
        const QByteArray next = "List" + QByteArray::number(list + 1);
        // QRect::right() is the last pixel column inside the rectangle, so neighbours may touch
        // but not share a column.
        QVERIFY2(control<ListBox>(name.constData())->geometry().right() <
                     control<ListBox>(next.constData())->geometry().left(),
                 name.constData());
    }
    QVERIFY(control<ListBox>("List33")->geometry().right() <
            control<QGroupBox>("Frame8")->contentsRect().right());
}

// Row counts on both sides of each limit: 34 fills the left half, 35 puts one row on the right, 70
// fills the right with 70 - 34 = 36, and 71 must look the same as 70.
void AllTimeViewTest::halves_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("empty") << 0 << 0 << 0;
    QTest::newRow("34") << 34 << 34 << 0;
    QTest::newRow("35") << 35 << 34 << 1;
    QTest::newRow("70") << 70 << 34 << 36;
    QTest::newRow("71") << 71 << 34 << 36;
}

void AllTimeViewTest::halves() {
    QFETCH(int, rows);
    QFETCH(int, left);
    QFETCH(int, right);
    QVERIFY(openWithRows(rows));
    clickButton(control<QPushButton>("Command2"));

    for (int list = 22; list <= 27; ++list)
        QCOMPARE(column(list).size(), left);
    for (int list = 28; list <= 33; ++list)
        QCOMPARE(column(list).size(), right);
    // The first and last text may be taken only from a list that has one, hence the guards here
    // and for the right half.
    if (left > 0) {
        QCOMPARE(column(22).first(), QStringLiteral("1"));
        QCOMPARE(column(23).last(), QStringLiteral("Club %1").arg(left));
    }
    if (right > 0) {
        // The 35th row is the first of the right half, every field in its column.
        const QStringList first{column(28).first(), column(29).first(), column(30).first(),
                                column(31).first(), column(32).first(), column(33).first()};
        QCOMPARE(first, (QStringList{"35", "Club 35", "2965", "2035", "1035", "37"}));
        // For 71 rows this is 34 + 36 = 70, so the row left out is the last one and not one in
        // between.
        QCOMPARE(column(29).last(), QStringLiteral("Club %1").arg(34 + right));
    }
}

void AllTimeViewTest::verTwiceShowsOnce() {
    QVERIFY(openWithRows(40));
    auto* ver = control<QPushButton>("Command2");
    clickButton(ver);
    // The left clubs followed by the right ones, 34 + 6 = 40. Were the second press to add to the
    // lists, the texts and their number would change.
    const QStringList clubs = column(23) + column(29);
    clickButton(ver);
    QCOMPARE(column(23) + column(29), clubs);
    QCOMPARE(clubs.size(), 40);
}

// Totals that do not fit in 16 bits, 40000 and 70000, are shown whole. A null becomes an empty
// text that keeps its row, so the six lists stay in step, and a 0 is shown as "0", apart from a
// null.
void AllTimeViewTest::bigTotalsAndNulls() {
    LeagueFixture fixture;
    fixture.addAllTimeRow(1, "Real Madrid", 40000, 70000, nullptr, 72);
    fixture.addAllTimeRow(2, nullptr, 0, 1, 2, nullptr);
    QVERIFY(openWindow(fixture));
    clickButton(control<QPushButton>("Command2"));
    QCOMPARE(column(24), (QStringList{"40000", "0"}));
    QCOMPARE(column(25), (QStringList{"70000", "1"}));
    QCOMPARE(column(26), (QStringList{"", "2"}));
    QCOMPARE(column(23), (QStringList{"Real Madrid", ""}));
    QCOMPARE(column(27), (QStringList{"72", ""}));
}

QTEST_MAIN(AllTimeViewTest)
#include "AllTimeViewTest.moc"
