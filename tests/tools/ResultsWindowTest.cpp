// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/tools/ResultsFixture.h"
#include "tools/pelotrix-db/ResultsImport.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

// The database derived from a list of results opens in the window, and each derived season's
// table there is the fixture's known table.
class ResultsWindowTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the season rows, which then share one window; if it fails, Qt Test skips
    // them.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        ResultsRequest request;
        request.matchesPath = m_folder.filePath("partidos.csv");
        request.outputPath = m_folder.filePath("futbol.mdb");
        QFile file(request.matchesPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ResultsFixture::seasonsLayout());
        // The file object outlives the import, so it must be closed here for its buffered bytes to
        // be on disk when build() opens the path.
        file.close();
        ResultsImport import(request);
        QVERIFY2(import.build(), qPrintable(import.problems().join(u'\n')));
        QVERIFY(openWindow(m_folder.path()));
    }

    void seasonTable_data() {
        QTest::addColumn<int>("season"); // index into the fixture's tables
        // The row carries the index, and the season's label serves as the row's name.
        for (int i = 0; i < static_cast<int>(ResultsFixture::tables().size()); ++i)
            QTest::newRow(qPrintable(ResultsFixture::tables()[i].first)) << i;
    }
    void seasonTable() {
        QFETCH(int, season);
        const auto& [label, rows] = ResultsFixture::tables()[season];
        auto* CmbTemp1 = control<DropDown>("CmbTemp1");
        QVERIFY(CmbTemp1);
        // Picking the season comes first: the label and the six lists are compared as they stand
        // after that choice.
        QVERIFY(pickItem(CmbTemp1, label));
        QCOMPARE(control<QLabel>("LblTemporada")->text(), "Temporada " + label);
        QStringList positions, clubs, points, goalsFor, goalsAgainst, incidences;
        for (const ResultsFixture::Row& row : rows) {
            positions.append(QString::number(row.position));
            clubs.append(QString::fromUtf8(row.club));
            points.append(QString::number(row.points));
            goalsFor.append(QString::number(row.goalsFor));
            goalsAgainst.append(QString::number(row.goalsAgainst));
            const QByteArray code(row.incidencia);
            // The list shows words for the codes: C and D have their own text, and any other code,
            // or none, is expected as three spaces, not as an empty item.
            incidences.append(code == "C"   ? QStringLiteral("Campeón")
                              : code == "D" ? QStringLiteral("Descenso a 2ª")
                                            : QStringLiteral("   "));
        }
        QCOMPARE(items(control<ListBox>("LstPuesto")), positions);
        QCOMPARE(items(control<ListBox>("LstEquipo")), clubs);
        QCOMPARE(items(control<ListBox>("LstPuntos")), points);
        QCOMPARE(items(control<ListBox>("LstGF")), goalsFor);
        QCOMPARE(items(control<ListBox>("LstGC")), goalsAgainst);
        QCOMPARE(items(control<ListBox>("LstIncidencia")), incidences);
    }

private:
    // Removed with the test object, so the database stays in place through all the season rows.
    QTemporaryDir m_folder;
};

// The window needs a full QApplication, which the guiless macro doesn't create.
QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
