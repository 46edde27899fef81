// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LeagueLocation.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

// The window on the desktop: where the keyboard focus is, a screen smaller than the layout,
// and a league file opened from another folder.
class WindowFitTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void focusStartsInTheFirstBox();
    void focusFollowsTheTab_data();
    void focusFollowsTheTab();
    void smallWindowScrollsThePage();
    void leagueFileFromAnotherFolder();

private:
    static LeagueFixture league();
    QTabWidget* tabs() const { return control<QTabWidget>("SSTab1"); }
};

LeagueFixture WindowFitTest::league() {
    LeagueFixture fixture;
    fixture.addClub(1, "Alba", "Club Alba", "El Prado");
    fixture.addClub(2, "Bosque");
    fixture.addStanding("1950", "Alba", 1, 30, 40, 10, "C");
    fixture.addMatch(LeagueFixture::matchKey("1950", 1, 1, 2), 2, 1);
    return fixture;
}

void WindowFitTest::focusStartsInTheFirstBox() {
    QVERIFY(openWindow(league()));
    QCOMPARE(window()->focusWidget(), control<TextBox>("TxtEquipo"));
}

void WindowFitTest::focusFollowsTheTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    const char* const boxes[] = {"TxtEquipo5", "TxtEquipo",  "CmbTemp3", "TxtEquipo4",
                                 "TxtEquipo6", "TxtEquipo7", "TxtJug7",  "Command2"};
    for (int tab = 0; tab < 8; ++tab)
        QTest::addRow("tab %d", tab) << tab << QString::fromLatin1(boxes[tab]);
}

void WindowFitTest::focusFollowsTheTab() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QVERIFY(openWindow(league()));
    // From another tab, so that every tab is reached by a change.
    tabs()->setCurrentIndex(tab == 7 ? 6 : 7);
    tabs()->setCurrentIndex(tab);
    QVERIFY(window()->focusWidget());
    QCOMPARE(window()->focusWidget()->objectName(), box);
    // Moving the focus ran no handler: the pickers' lists are still empty.
    for (const char* list : {"LstEscoge", "LstEscoge3", "LstJug7", "LstLocal3"})
        QCOMPARE(control<ListBox>(list)->count(), 0);
}

// At the layout's size no page scrolls; in a smaller window the tab control shrinks to it
// and its page scrolls to every control, which keeps its place on the page.
void WindowFitTest::smallWindowScrollsThePage() {
    QVERIFY(openWindow(league()));
    QTabWidget* SSTab1 = tabs();
    const QSize laidOut = SSTab1->size();
    auto* ImgEscudo = control<PictureBox>("ImgEscudo");
    const QRect escudo = ImgEscudo->geometry();
    for (int tab = 0; tab < SSTab1->count(); ++tab) {
        const auto* page = qobject_cast<QScrollArea*>(SSTab1->widget(tab));
        QVERIFY(page);
        SSTab1->setCurrentIndex(tab);
        QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(page->verticalScrollBar()->maximum(), 0);
    }

    window()->resize(laidOut.width() / 2, laidOut.height() / 2);
    SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QVERIFY(SSTab1->width() <= window()->width());
    QVERIFY(SSTab1->height() <= window()->height());
    auto* page = qobject_cast<QScrollArea*>(SSTab1->currentWidget());
    QVERIFY(page->horizontalScrollBar()->maximum() > 0);
    QVERIFY(page->verticalScrollBar()->maximum() > 0);
    page->ensureWidgetVisible(ImgEscudo, 0, 0);
    const QRect shown(ImgEscudo->mapTo(page->viewport(), QPoint(0, 0)), ImgEscudo->size());
    QVERIFY(page->viewport()->rect().contains(shown));
    QCOMPARE(ImgEscudo->geometry(), escudo);

    window()->resize(laidOut + QSize(100, 100));
    QCoreApplication::processEvents();
    QCOMPARE(SSTab1->size(), laidOut);
}

// `pelotrix FILE`: the league's folder is the file's, for the pictures too.
void WindowFitTest::leagueFileFromAnotherFolder() {
    const LeagueFixture fixture = league();
    QCOMPARE(fixture.write(), QString());
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QString file = other.filePath(QStringLiteral("liga 1950.mdb"));
    QVERIFY(QFile::copy(fixture.path(QStringLiteral("futbol.mdb")), file));
    QVERIFY(fixture.addPicture(QStringLiteral("Alba.bmp")));
    QFile::copy(fixture.path(QStringLiteral("Alba.bmp")),
                other.filePath(QStringLiteral("Alba.bmp")));

    QVERIFY(openWindow(LeagueLocation::ofFile(file)));
    typeText(control<TextBox>("TxtEquipo"), QStringLiteral("Alb"));
    QVERIFY(clickItem(control<ListBox>("LstEscoge"), QStringLiteral("Alba")));
    QCOMPARE(control<PictureBox>("ImgEscudo")->picturePath(),
             other.filePath(QStringLiteral("Alba.bmp")));
}

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
