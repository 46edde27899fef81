// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <memory>

namespace {

// Betis (7) in 1950: a home 3-1, an away 1-3, an away 3-1 and a goalless draw; a match
// without a score; a 2-0 in 2003. Numancia (4): two draws and a win in 1950.
void fillLeague(LeagueFixture& league) {
    league.addClub(7, "Betis");
    league.addClub(12, "Osasuna");
    league.addClub(4, "Numancia");
    league.addClub(5, "Sevilla");
    // The numbers after the club are its place, then its points and goals. The place decides
    // whether the season is offered: 1960 below has none, and clubChoice() expects it to be left
    // out.
    league.addStanding("1950", "Betis", 3, 30, 40, 30);
    league.addStanding("1950", "Numancia", 9, 20, 30, 40);
    league.addStanding("1960", "Betis", nullptr, 0, 0, 0);
    league.addStanding("2003", "Betis", 5, 50, 50, 40);
    // No match is stored under 9999. Picking it shows the club's results from all its seasons
    // together, as seasonsOfTheClub() checks.
    league.addStanding("9999", "Betis", 1, 0, 0, 0);
    // The key is the season in four digits, the matchday in two, then home and away club in three
    // each: 1950, 01, 007, 012 is Betis at home to Osasuna.
    league.addMatch("195001007012", 3, 1);
    league.addMatch("195002012007", 1, 3);
    // Club numbers padded with blanks instead of zeros must be read as the same clubs, 12 and 7;
    // otherwise Betis would lose its one defeat.
    league.addMatch("195003 12  7", 3, 1);
    league.addMatch("195004007004", 0, 0);
    league.addMatch("195005012004", 2, 2);
    // With one side's goals unknown the match counts nowhere: neither in the cells nor in the
    // totals of Betis or of the whole season.
    league.addMatch("195006007005", nullptr, 1);
    league.addMatch("195007004005", 2, 0);
    league.addMatch("200301007012", 2, 0);
}

} // namespace

// Tests the table of results by score: thirteen lists side by side form a grid whose row is the
// goals scored and whose column is the goals conceded, or home and away goals when the whole
// league is shown. A test picks a club, a season, the club's whole history or the whole league,
// then compares the frame's caption, filledCells() and totals(). Those three have to agree with
// each other and with the matches in fillLeague().
class ResultStatsViewTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void startUpTexts();
    void clubChoice();
    void seasonsOfTheClub_data();
    void seasonsOfTheClub();
    void wholeSeason();
    void shares_data();
    void shares();
    void fourteenListsOfThirteen();
    void todoEnabling();
    void okReset();
    void seasonWithoutNumber_data();
    void seasonWithoutNumber();
    void noClubSelected();
    void tableLayout();

private:
    void chooseClub(const QString& typed, const QString& club);
    // The filled cells of Lst0 to Lst12 as "row,column=count".
    QStringList filledCells() const;
    // TxtGan5, TxtEmp5, TxtPer5, Text1, Text2, Text3, TxtGF5, TxtGC5.
    QStringList totals() const;
    QString caption(const char* frame) const { return control<QGroupBox>(frame)->title(); }

    // Built anew by init() before each test function and data row, so no test sees matches that
    // another one added.
    std::unique_ptr<LeagueFixture> m_league;
};

void ResultStatsViewTest::init() {
    m_league = std::make_unique<LeagueFixture>();
    fillLeague(*m_league);
    QVERIFY(openWindow(*m_league));
}

// Types part of a name to fill the pick list, then clicks the club in it. A failed QVERIFY here
// leaves this helper only, and the calling test goes on.
void ResultStatsViewTest::chooseClub(const QString& typed, const QString& club) {
    typeText(control<TextBox>("TxtEquipo6"), typed);
    QVERIFY(clickItem(control<ListBox>("LstEscoge4"), club));
}

QStringList ResultStatsViewTest::filledCells() const {
    QStringList cells;
    for (int c = 0; c < 13; ++c) {
        const QByteArray name = "Lst" + QByteArray::number(c);
        const QStringList column = items(control<ListBox>(name.constData()));
        for (int r = 0; r < column.size(); ++r)
            if (column[r] != u"  ")
                cells.append(QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(column[r]));
    }
    // Sorted as text, so that expected lists can be written in one fixed order; a row 10 would
    // come before a row 2.
    cells.sort();
    return cells;
}

QStringList ResultStatsViewTest::totals() const {
    QStringList texts;
    for (const char* name :
         {"TxtGan5", "TxtEmp5", "TxtPer5", "Text1", "Text2", "Text3", "TxtGF5", "TxtGC5"})
        texts.append(control<TextBox>(name)->text());
    return texts;
}

// Before any choice the boxes show the texts they were laid out with, which are not always their
// own names: TxtGF5 and TxtGC5 hold "Text4" and "Text5".
void ResultStatsViewTest::startUpTexts() {
    QCOMPARE(totals(), (QStringList{"TxtGan5", "TxtEmp5", "TxtPer5", "Text1", "Text2", "Text3",
                                    "Text4", "Text5"}));
    QCOMPARE(control<DropDown>("CmbTemp5")->text(), QStringLiteral("CmbTemp5"));
    QCOMPARE(caption("Fraestad1"), QStringLiteral("Elije Equipo y Temporada"));
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Fraestad2"));
    QCOMPARE(control<QLabel>("Label17")->text(),
             QStringLiteral("   0      1      2      3      4      5      6      7      8      9 "
                            "   10     11    12 "));
    QCOMPARE(control<TextBox>("TxtGan5")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(control<TextBox>("Text1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(control<QPushButton>("CmdTodo")->isEnabled());
}

void ResultStatsViewTest::clubChoice() {
    chooseClub("bet", "Betis");
    // Only the seasons with a place, in order; the earliest shown.
    QCOMPARE(items(control<DropDown>("CmbTemp5")), (QStringList{"1950", "2003", "9999"}));
    QCOMPARE(control<DropDown>("CmbTemp5")->text(), QStringLiteral("1950"));
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de Betis el año 1950"));
    QCOMPARE(control<QLabel>("Label26")->text(), QStringLiteral("Goles Marcados"));
    QCOMPARE(caption("Frame1"), QStringLiteral("Goles Encajados"));
    // The home 3-1 and the away 1-3 in row 3 of column 1, the away 3-1 in row 1 of column 3.
    QCOMPARE(filledCells(), (QStringList{"0,0=1", "1,3=1", "3,1=2"}));
    // Two wins, a draw and a defeat in four matches give 50, 25 and 25 per cent; the goals are
    // 3+3+1+0 = 7 for and 1+1+3+0 = 5 against.
    QCOMPARE(totals(), (QStringList{"2", "1", "1", "50", "25", "25", "7", "5"}));
    QCOMPARE(items(control<ListBox>("LstGolfavor")),
             (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

void ResultStatsViewTest::seasonsOfTheClub_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("won");
    QTest::newRow("2003") << "2003" << QStringList{"2,0=1"} << "1";
    // The cells of 1950 with the 2-0 of 2003 added, which makes three wins.
    QTest::newRow("all seasons") << "9999" << QStringList{"0,0=1", "1,3=1", "2,0=1", "3,1=2"}
                                 << "3";
}

void ResultStatsViewTest::seasonsOfTheClub() {
    QFETCH(QString, season);
    QFETCH(QStringList, cells);
    QFETCH(QString, won);
    chooseClub("Be", "Betis");
    // Showing the whole history first disables this button and fills the grid with all seasons, so
    // the checks below prove that a season pick replaces the cells and enables the button again.
    clickButton(control<QPushButton>("CmdTodo"));
    QVERIFY(pickItem(control<DropDown>("CmbTemp5"), season));
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de Betis el año ") + season);
    QCOMPARE(filledCells(), cells);
    QCOMPARE(totals().first(), won);
    QVERIFY(control<QPushButton>("CmdTodo")->isEnabled());
}

void ResultStatsViewTest::wholeSeason() {
    chooseClub("Be", "Betis");
    clickButton(control<QPushButton>("Command1"));
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de la Liga el año 1950"));
    QCOMPARE(control<QLabel>("Label26")->text(), QStringLiteral("Goles Local"));
    QCOMPARE(caption("Frame1"), QStringLiteral("Goles Visitante"));
    // Every scored match of 1950 as home goals by away goals; the 1-3 an away win.
    QCOMPARE(filledCells(), (QStringList{"0,0=1", "1,3=1", "2,0=1", "2,2=1", "3,1=2"}));
    // Six scored matches: three home wins, two draws and an away win, hence 50, 33.33333 and
    // 16.66667 per cent. Home goals are 3+1+3+0+2+2 = 11, away goals 1+3+1+0+2+0 = 7.
    QCOMPARE(totals(), (QStringList{"3", "2", "1", "50", "33.33333", "16.66667", "11", "7"}));
}

void ResultStatsViewTest::shares_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("shares");
    // One win and two draws in three matches. 200/3 held in single precision is about 66.666664,
    // which to seven digits is 66.66666; rounded directly it would be 66.66667. A change of number
    // type would show up here.
    QTest::newRow("point") << QLocale::c() << QStringList{"33.33333", "66.66666", "0"};
    QTest::newRow("comma") << QLocale(QLocale::Spanish, QLocale::Spain)
                           << QStringList{"33,33333", "66,66666", "0"};
}

void ResultStatsViewTest::shares() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, shares);
    const QLocale before;
    // The shares are turned into text while the club is chosen, so the locale has to be in place
    // before that. It is put back before the comparison because a failing QCOMPARE returns at once
    // and would leave the locale to later tests.
    QLocale::setDefault(locale);
    chooseClub("Num", "Numancia");
    QLocale::setDefault(before);
    // Entries 3 to 5 of totals() are Text1, Text2 and Text3, the shares of wins, draws and
    // defeats.
    QCOMPARE(totals().mid(3, 3), shares);
}

// Whatever is shown, each list keeps its thirteen rows, blank ones included, so that a row means
// the same score across the grid. A refill that added to the old rows instead of replacing them
// would give 26.
void ResultStatsViewTest::fourteenListsOfThirteen() {
    const auto check = [this](const char* step) {
        for (int i = 0; i <= 13; ++i) {
            const QByteArray name =
                i == 13 ? QByteArray("LstGolfavor") : "Lst" + QByteArray::number(i);
            QVERIFY2(
                items(control<ListBox>(name.constData())).size() == 13,
                qPrintable(
                    QStringLiteral("%1 after %2").arg(QLatin1String(name), QLatin1String(step))));
        }
    };
    chooseClub("Be", "Betis");
    check("club choice");
    QVERIFY(pickItem(control<DropDown>("CmbTemp5"), "2003"));
    check("season choice");
    clickButton(control<QPushButton>("CmdTodo"));
    check("whole history");
    clickButton(control<QPushButton>("Command1"));
    check("whole season");
    clickButton(control<QPushButton>("Command1"));
    check("whole season again");
}

// Follows the button through one chain of actions, where each step relies on the state left by the
// one before. The whole history and "Ok" disable it, a club or season choice enables it, and the
// whole league leaves it as it was, which is why Command1 is clicked once in either state.
void ResultStatsViewTest::todoEnabling() {
    QPushButton* todo = control<QPushButton>("CmdTodo");
    QPushButton* league = control<QPushButton>("Command1");
    chooseClub("Be", "Betis");
    QVERIFY(todo->isEnabled());
    clickButton(todo);
    QVERIFY(!todo->isEnabled());
    QCOMPARE(caption("Fraestad2"),
             QStringLiteral("Resultados de Betis en toda su Historia en Primera División"));
    QCOMPARE(filledCells(), (QStringList{"0,0=1", "1,3=1", "2,0=1", "3,1=2"}));
    clickButton(league);
    QVERIFY(!todo->isEnabled());
    QVERIFY(pickItem(control<DropDown>("CmbTemp5"), "1950"));
    QVERIFY(todo->isEnabled());
    clickButton(league);
    QVERIFY(todo->isEnabled());
    clickButton(control<QPushButton>("CmdOK4"));
    QVERIFY(!todo->isEnabled());
    chooseClub("Num", "Numancia");
    QVERIFY(todo->isEnabled());
}

void ResultStatsViewTest::okReset() {
    chooseClub("Be", "Betis");
    const QStringList cells = filledCells();
    clickButton(control<QPushButton>("CmdOK4"));
    QCOMPARE(control<TextBox>("TxtEquipo6")->text(), QString());
    QCOMPARE(items(control<ListBox>("LstEscoge4")), QStringList());
    QCOMPARE(items(control<DropDown>("CmbTemp5")), QStringList());
    QCOMPARE(control<DropDown>("CmbTemp5")->text(), QString());
    QVERIFY(control<TextBox>("TxtEquipo6")->hasFocus());
    // The results stay.
    QCOMPARE(filledCells(), cells);
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de Betis el año 1950"));
}

void ResultStatsViewTest::seasonWithoutNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("after Ok") << "";
    QTest::newRow("laid-out text") << "CmbTemp5";
    QTest::newRow("typed text") << "19x0";
}

void ResultStatsViewTest::seasonWithoutNumber() {
    // What is expected when no match counts: the shares are plain zeros too, although there is
    // nothing to divide by.
    QFETCH(QString, typed);
    const QStringList empty{"0", "0", "0", "0", "0", "0", "0", "0"};
    chooseClub("Be", "Betis");
    clickButton(control<QPushButton>("CmdOK4"));
    DropDown* season = control<DropDown>("CmbTemp5");
    // Set after "Ok", which empties the box and would wipe the text under test.
    season->setText(typed);
    clickButton(control<QPushButton>("Command1"));
    // The caption ends without a season: text that is no number is not repeated in it.
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de la Liga el año "));
    QCOMPARE(filledCells(), QStringList());
    QCOMPARE(totals(), empty);

    // A club whose seasons hold no place: its season box is left empty.
    clickButton(control<QPushButton>("CmdOK4"));
    chooseClub("Se", "Sevilla");
    QCOMPARE(season->text(), QString());
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de Sevilla el año "));
    QCOMPARE(filledCells(), QStringList());
    QCOMPARE(totals(), empty);
}

void ResultStatsViewTest::noClubSelected() {
    const QStringList empty{"0", "0", "0", "0", "0", "0", "0", "0"};
    // Before any club choice "TODO EL EQUIPO" is enabled with nothing selected.
    clickButton(control<QPushButton>("CmdTodo"));
    QCOMPARE(caption("Fraestad2"),
             QStringLiteral("Resultados de  en toda su Historia en Primera División"));
    QCOMPARE(filledCells(), QStringList());
    QCOMPARE(totals(), empty);

    // New typing refills the pick list, so a season pick then has no club.
    chooseClub("Be", "Betis");
    typeText(control<TextBox>("TxtEquipo6"), "t");
    QCOMPARE(control<ListBox>("LstEscoge4")->text(), QString());
    // The season box still offers the seasons of Betis, so 1950 can be picked although no club is
    // selected any more.
    QVERIFY(pickItem(control<DropDown>("CmbTemp5"), "1950"));
    QCOMPARE(caption("Fraestad2"), QStringLiteral("Resultados de  el año 1950"));
    QCOMPARE(filledCells(), QStringList());
    QCOMPARE(totals(), empty);
}

// Compares positions in window coordinates, because the label with the column numbers and the
// lists need not share a parent.
void ResultStatsViewTest::tableLayout() {
    chooseClub("Be", "Betis");
    const QLabel* numbers = control<QLabel>("Label17");
    const QFontMetrics metrics = numbers->fontMetrics();
    const QString text = numbers->text();
    int right = 0;
    qsizetype from = 0;
    for (int c = 0; c < 13; ++c) {
        const QString number = QString::number(c);
        from = text.indexOf(number, from);
        // The middle of the number as drawn: the width of the text before it plus half its own
        // width, measured from the label's left edge.
        const int centre = numbers
                               ->mapTo(window(), QPoint(metrics.horizontalAdvance(text.left(from)) +
                                                            metrics.horizontalAdvance(number) / 2,
                                                        0))
                               .x();
        from += number.size();
        const QByteArray name = "Lst" + QByteArray::number(c);
        const ListBox* list = control<ListBox>(name.constData());
        const QRect place(list->mapTo(window(), QPoint(0, 0)), list->size());
        // Under its number, beside the column before, wide enough for three digits, all 13
        // rows in view.
        QVERIFY2(place.left() <= centre && centre <= place.right(), name.constData());
        // QRect::right() is the last pixel inside the list, so neighbours may share one pixel
        // column but overlap no further.
        QVERIFY2(place.left() >= right, name.constData());
        QVERIFY2(list->viewport()->width() >= list->fontMetrics().horizontalAdvance("000") + 6,
                 name.constData());
        // Row 12 is the thirteenth and last; if its lower edge is inside the viewport, the rows
        // above it fit as well.
        QVERIFY2(list->visualRect(list->itemIndex(12)).bottom() < list->viewport()->height(),
                 name.constData());
        right = place.right();
    }
}

QTEST_MAIN(ResultStatsViewTest)
#include "ResultStatsViewTest.moc"
