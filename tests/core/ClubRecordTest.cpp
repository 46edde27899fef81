// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClubRecord.h"

#include "tests/support/MemoryTables.h"

#include <QTest>

// Looks up a club by name in a two-row table and compares the record found, flattened to key,
// name, full name and stadium, with the expected text. The lookup may find nothing, which is a
// normal result here and not a failure.
class ClubRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void record_data();
    void record();
};

void ClubRecordTest::record_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // key|name|full name|stadium; empty for none
    QTest::newRow("a club") << "Alfa"
                            << "3|Alfa|Club Alfa|Campo Alfa";
    // The name shown is the stored "Beta", not the "BETA" that was asked for; its Null stadium
    // appears as "~".
    QTest::newRow("the name without regard to case") << "BETA"
                                                     << "4|Beta|Beta SC|~";
    QTest::newRow("an unknown club gives nothing") << "Gamma"
                                                   << "";
    QTest::newRow("no name gives nothing") << ""
                                           << "";
}

void ClubRecordTest::record() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const Table equipos =
        memoryTable(QStringLiteral("equipos"), {"#clave", "nombre", "completo", "estadio"},
                    {{"#3", "Alfa", "Club Alfa", "Campo Alfa"}, {"#4", "Beta", "Beta SC", "~"}});
    RecordSet Equipos(equipos, {{"nombre"}});
    const std::optional<ClubRecord> club = clubRecord(Equipos, name);
    // With no record the text is a null QString, which Qt compares equal to the empty text in the
    // data.
    QCOMPARE(club ? QString::number(club->key) + u'|' + club->name + u'|' + club->fullName + u'|' +
                        shownValue(club->stadium)
                  : QString(),
             shown);
}

QTEST_GUILESS_MAIN(ClubRecordTest)
#include "ClubRecordTest.moc"
