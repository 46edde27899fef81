#include "core/StandingsRows.h"

#include "data/Value.h"

#include <QTest>

class StandingsRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void incidenceItems_data();
    void incidenceItems();
    void clubGroups_data();
    void clubGroups();
};

void StandingsRowsTest::incidenceItems_data() {
    QTest::addColumn<Value>("code");
    QTest::addColumn<Value>("puesto");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("club");
    const Value none;
    QTest::newRow("champion") << Value::text("C") << Value::number(1) << QStringLiteral("Campeón")
                              << QStringLiteral("Campeón");
    QTest::newRow("empty code") << Value::text("") << Value::number(7) << "   "
                                << "7";
    QTest::newRow("Null code") << none << Value::number(12) << "   "
                               << "12";
    QTest::newRow("no code, no position") << none << none << "   "
                                          << "";
    // A code not known is not empty: its text is empty and the position is not shown either.
    QTest::newRow("unknown code") << Value::text("X") << Value::number(3) << ""
                                  << "";
    QTest::newRow("blank code") << Value::text(" ") << Value::number(3) << ""
                                << "";
}

void StandingsRowsTest::incidenceItems() {
    QFETCH(Value, code);
    QFETCH(Value, puesto);
    QFETCH(QString, season);
    QFETCH(QString, club);
    QCOMPARE(StandingsRows::seasonIncidence(code), season);
    QCOMPARE(StandingsRows::clubIncidence(code, puesto), club);
}

void StandingsRowsTest::clubGroups_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("group");
    QTest::newRow("row 1") << 0 << 0;
    QTest::newRow("row 36") << 35 << 0;
    QTest::newRow("row 37") << 36 << 1;
    QTest::newRow("row 62") << 61 << 1;
    QTest::newRow("row 63") << 62 << 2;
    QTest::newRow("row 88") << 87 << 2;
    QTest::newRow("row 89") << 88 << -1;
    QTest::newRow("row 200") << 199 << -1;
}

void StandingsRowsTest::clubGroups() {
    QFETCH(int, n);
    QFETCH(int, group);
    QCOMPARE(StandingsRows::clubGroup(n), group);
}

QTEST_GUILESS_MAIN(StandingsRowsTest)
#include "StandingsRowsTest.moc"
