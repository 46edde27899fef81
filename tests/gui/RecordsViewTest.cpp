// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"

#include <QPushButton>

namespace {

// Checks the records tab against a league of two clubs and three matches whose totals can be
// worked out by hand. Before each test function and each data row, init() opens a fresh window on
// that league, so the lists start empty; the tests then press the button and read the lists back
// through column(). The expected values follow from the fixture, so a match or goal changed there
// can change both the figures and the order of the rows.
enum Club { Alba = 1, Bosque = 2 };

LeagueFixture league() {
    LeagueFixture fixture;
    fixture.addClub(Alba, "Alba");
    fixture.addClub(Bosque, "Bosque");
    // The widest margin, five goals, while the 3-3 below has the most goals, six: the two match
    // lists therefore start with different matches.
    fixture.addMatch(LeagueFixture::matchKey("1950", 1, Alba, Bosque), 5, 0);
    fixture.addMatch(LeagueFixture::matchKey("1950", 2, Bosque, Alba), 1, 2);
    fixture.addMatch(LeagueFixture::matchKey("1951", 1, Alba, Bosque), 3, 3);
    // Zarra and Arza end level; Zarra scored first.
    fixture.addGoal("1950", "01", Bosque, "Zarra", 2);
    fixture.addGoal("1950", "02", Alba, "Arza", 3);
    fixture.addGoal("1951", "01", Alba, "Mundo", 1);
    fixture.addGoal("1951", "01", Bosque, "Zarra", 1);
    return fixture;
}

} // namespace

// Tab "Récords": on "Ver", the league's scorers, seasons by goals, widest wins and
// highest-scoring matches; a match clicked opens its matchday.
class RecordsViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void nothingBeforeVer();
    void records_data();
    void records();
    void aMatchOpensItsMatchday();

private:
    QStringList column(const char* name) { return items(control<ListBox>(name)); }
};

void RecordsViewTest::init() {
    QVERIFY(openWindow(league()));
}

void RecordsViewTest::nothingBeforeVer() {
    QCOMPARE(column("LstJugador12"), QStringList());
    QCOMPARE(column("LstTemporada12"), QStringList());
}

void RecordsViewTest::records_data() {
    QTest::addColumn<bool>("lookedAtFirst");
    QTest::newRow("at once") << false;
    QTest::newRow("the tab looked at first") << true;
}

void RecordsViewTest::records() {
    QFETCH(bool, lookedAtFirst);
    if (lookedAtFirst) {
        // While the user looks, the lists take the records in unshown: the tab stays as it was.
        auto* ver = control<QPushButton>("CmdVer12");
        showTabOf(ver);
        QWidget* tab = ver->parentWidget();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        const QImage before = tab->grab().toImage();
        const auto* scorers = control<ListBox>("LstJugador12");
        // Three rows in the model show that the records have arrived, yet column() must still give
        // none. Without this wait the comparisons below could pass before there was anything to
        // hide.
        QTRY_COMPARE(scorers->model()->rowCount(), 3);
        QCOMPARE(column("LstJugador12"), QStringList());
        QCOMPARE(column("LstPartidoV12"), QStringList());
        QCOMPARE(tab->grab().toImage(), before);
    }
    clickButton(control<QPushButton>("CmdVer12"));
    QCOMPARE(column("LstJugador12"), (QStringList{"Zarra", "Arza", "Mundo"}));
    QCOMPARE(column("LstGoles12"), (QStringList{"3", "3", "1"}));
    QCOMPARE(column("LstTemporada12"), (QStringList{"1950", "1951"}));
    // 1950 has 5+0+1+2 = 8 goals in two matches, an average of 4.00; 1951 has 6 in one match,
    // 6.00. The order follows the total, not the average.
    QCOMPARE(column("LstGolesTemp12"), (QStringList{"8", "6"}));
    QCOMPARE(column("LstMedia12"), (QStringList{"4.00", "6.00"}));
    QCOMPARE(column("LstPartidoV12").first(), QStringLiteral("Alba 5-0 Bosque"));
    QCOMPARE(column("LstPartidoG12").first(), QStringLiteral("Alba 3-3 Bosque"));
    // "Ver" again shows the same once, from the records kept.
    clickButton(control<QPushButton>("CmdVer12"));
    QCOMPARE(column("LstJugador12").size(), 3);
    QCOMPARE(column("LstGoles12"), (QStringList{"3", "3", "1"}));
    QCOMPARE(column("LstMedia12"), (QStringList{"4.00", "6.00"}));
    QCOMPARE(column("LstPartidoV12").first(), QStringLiteral("Alba 5-0 Bosque"));
}

void RecordsViewTest::aMatchOpensItsMatchday() {
    clickButton(control<QPushButton>("CmdVer12"));
    // Row 0 is the 3-3 of 1951, matchday 1, which fixes the season, matchday and home club
    // expected below.
    QVERIFY(clickItem(control<ListBox>("LstPartidoG12"), 0));
    QCOMPARE(currentTab(), 2);
    QCOMPARE(control<DropDown>("CmbTemp3")->text(), QStringLiteral("1951"));
    QCOMPARE(control<DropDown>("CmbJorn3")->text(), QStringLiteral("1"));
    QCOMPARE(items(control<ListBox>("LstLocal3")), QStringList{"Alba"});
}

QTEST_MAIN(RecordsViewTest)
#include "RecordsViewTest.moc"
