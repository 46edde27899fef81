#include "data/Collation.h"

#include <QTest>

class CollationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compareSpanish_data();
    void compareSpanish();
};

void CollationTest::compareSpanish_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("case ignored") << "ATLÉTICO"
                                  << "atlético" << 0;
    QTest::newRow("unaccented before accented") << "Atletico"
                                                << "Atlético" << -1;
    QTest::newRow("accent beside its base letter") << "Atlético"
                                                   << "Atleticz" << -1;
    QTest::newRow("accent weighs less than a later letter") << "Ávila"
                                                            << "Avilb" << -1;
    QTest::newRow("accented before the next letter") << "Ávila"
                                                     << "Bilbao" << -1;
    QTest::newRow("diaeresis beside u") << "Güell"
                                        << "Guelz" << -1;
    QTest::newRow("ñ after every n") << "Nz"
                                     << "Ña" << -1;
    QTest::newRow("ñ before o") << "Ñu"
                                << "Oa" << -1;
    QTest::newRow("ñ inside a word") << "Munzz"
                                     << "Muñoz" << -1;
    QTest::newRow("capital Ñ as ñ") << "MUÑOZ"
                                    << "muñoz" << 0;
    QTest::newRow("prefix first") << "Real"
                                  << "Real Madrid" << -1;
    QTest::newRow("digits before letters") << "1 de Mayo"
                                           << "Alavés" << -1;
    QTest::newRow("empty first") << ""
                                 << "a" << -1;
}

void CollationTest::compareSpanish() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);

    QCOMPARE(::compareSpanish(a, b), order);
    QCOMPARE(::compareSpanish(b, a), -order);
}

QTEST_GUILESS_MAIN(CollationTest)
#include "CollationTest.moc"
