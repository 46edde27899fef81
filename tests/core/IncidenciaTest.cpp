// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Lookups.h"

#include <QTest>

// Checks the text that belongs to each one-character season code, and that a code without a text
// gives an empty one instead of an error. Each data row pairs a code with its whole expected text.
class IncidenciaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
};

void IncidenciaTest::texts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("C") << "C" << QStringLiteral("Campeón");
    QTest::newRow("U") << "U"
                       << "U.E.F.A.";
    QTest::newRow("A") << "A" << QStringLiteral("Ascenso de 2ª");
    QTest::newRow("D") << "D" << QStringLiteral("Descenso a 2ª");
    QTest::newRow("1") << "1"
                       << "Ascensor";
    // Upper and lower case are different codes: "C" is the champion and "c" the Champions League
    // place, so folding the case would mix them up.
    QTest::newRow("c") << "c"
                       << "Champ. League";
    QTest::newRow("I") << "I"
                       << "UEFA (Intertoto)";
    QTest::newRow("R") << "R" << QStringLiteral("Campeón Copa");
    QTest::newRow("r") << "r" << QStringLiteral("Jugará Recopa");
    QTest::newRow("2") << "2"
                       << "Doblete";
    QTest::newRow("3") << "3"
                       << "Copa y Champions";
    QTest::newRow("4") << "4"
                       << "Ascenso y Recopa";
    QTest::newRow("5") << "5"
                       << "Ascenso y Copa";
    QTest::newRow("6") << "6"
                       << "Ascenso y UEFA";
    QTest::newRow("7") << "7"
                       << "Gana Copa y UEFA";
    // Only the whole code counts, case and blanks included.
    QTest::newRow("trailing blank") << "C "
                                    << "";
    QTest::newRow("leading blank") << " C"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
    // "C" and "R" each have a text, but a pair is not taken apart.
    QTest::newRow("two codes") << "CR"
                               << "";
    // Unlike "C" and "R", "U" has no lower case partner.
    QTest::newRow("lower u") << "u"
                             << "";
    // The digits with a text run from 1 to 7, so this is the first one past them.
    QTest::newRow("8") << "8"
                       << "";
}

void IncidenciaTest::texts() {
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(Incidencia(code), text);
}

QTEST_GUILESS_MAIN(IncidenciaTest)
#include "IncidenciaTest.moc"
