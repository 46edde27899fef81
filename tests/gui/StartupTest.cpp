// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/SearchBox.h"
#include "ui/TabPage.h"
#include "ui/TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

// The window as start-up leaves it: every tab laid out, the season and matchday lists
// filled, and no view showing data.
class StartupTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void window();
    void tabs();
    void frames_data();
    void frames();
    void seasonLists_data();
    void seasonLists();
    void matchdays();
    void laidOutTexts_data();
    void laidOutTexts();
    void nothingShown();
    void buttons();
    void controlsStayInsideTheirParent();
    void controlsDoNotOverlap();
    void tabsAreBuiltWhenNeeded();

private:
    // Filled and opened once in initTestCase and shared by the tests, so a test that picks
    // something or changes the tab has to undo it, or a later one sees the change.
    LeagueFixture m_fixture;
};

// Runs once before the other slots; if it fails, they are not run. A club, match, standing,
// all-time row and goal are stored so that the empty lists in nothingShown cannot simply come from
// an empty fixture.
void StartupTest::initTestCase() {
    m_fixture.addClub(1, "Athletic", "Athletic Club", "San Mamés");
    m_fixture.addClub(2, "Barcelona", "F.C. Barcelona", "Les Corts");
    m_fixture.addMatch(LeagueFixture::matchKey("1929", 1, 1, 2), 3, 1);
    m_fixture.addStanding("1929", "Barcelona", 1, 25, 37, 24);
    m_fixture.addAllTimeRow(1, "Barcelona", 3000, 4000, 2000, 72);
    m_fixture.addGoal("1929", "01", 1, "Bata", 1);
    QVERIFY(openWindow(m_fixture));
}

void StartupTest::window() {
    // The base class is named because this slot, also called window, hides the inherited function.
    QCOMPARE(GuiTestBase::window()->windowTitle(), QStringLiteral("El Pelotrix"));
    const QIcon icon = GuiTestBase::window()->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QFont font = GuiTestBase::window()->font();
    QVERIFY2(font.family() == QLatin1String("Arial") ||
                 font.family() == QLatin1String("Liberation Sans"),
             qPrintable(font.family()));
    QCOMPARE(font.pointSize(), 9);
    QVERIFY(messages().isEmpty());
}

void StartupTest::tabs() {
    auto* SSTab1 = control<QTabWidget>("SSTab1");
    QVERIFY(SSTab1);
    QStringList captions;
    for (int i = 0; i < SSTab1->count(); ++i)
        captions.append(SSTab1->tabText(i));
    // The order matters beyond the captions, as other tests address tabs by index: 0 is
    // "Clasificaciones", 6 "Jugadores" and 10 "Récords".
    QCOMPARE(captions,
             (QStringList{"Clasificaciones", "Partidos de Equipos", "Jornada", "Pichichis",
                          "Estadísticas de Resultados", "Historia de un Partido", "Jugadores",
                          "Varios", "Temporada", "Trayectoria", "Récords"}));
    QCOMPARE(currentTab(), 1);
}

void StartupTest::frames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Fraclasi1") << "Fraclasi1" << 0 << "Clasificación por Equipos";
    QTest::newRow("FraClasificacion") << "FraClasificacion" << 0 << "Clasificación por Temporadas";
    QTest::newRow("FraElegir") << "FraElegir" << 1 << "Elije Equipo y Temporada";
    QTest::newRow("FraInfo") << "FraInfo" << 1 << "Información del Club";
    QTest::newRow("FraVuelta1") << "FraVuelta1" << 1 << "Primera Vuelta";
    QTest::newRow("FraVuelta2") << "FraVuelta2" << 1 << "Segunda Vuelta";
    QTest::newRow("Fraestadisticas") << "Fraestadisticas" << 1 << "Estadísticas";
    QTest::newRow("Frame5") << "Frame5" << 2 << "Frame5";
    QTest::newRow("Frame4") << "Frame4" << 2 << "Frame4";
    QTest::newRow("Frapart2") << "Frapart2" << 2 << "Goleadores";
    QTest::newRow("FraPart1") << "FraPart1" << 2 << "Partidos de la Jornada";
    QTest::newRow("FraGoleadores") << "FraGoleadores" << 3 << "Goleadores";
    QTest::newRow("FraGoleador1") << "FraGoleador1" << 3 << "Elije Equipo y Temporada";
    QTest::newRow("Fraestad2") << "Fraestad2" << 4 << "Fraestad2";
    QTest::newRow("Fraestad1") << "Fraestad1" << 4 << "Elije Equipo y Temporada";
    QTest::newRow("Frame3") << "Frame3" << 5 << "Frame3";
    // Two captions share one title and only spaces hold them apart, 8 in front and 54 between. The
    // comparison is exact, so the number of spaces counts.
    QTest::newRow("Frame2") << "Frame2" << 5
                            << QString(8, u' ') + QStringLiteral("Elije Equipo Local") +
                                   QString(54, u' ') + QStringLiteral("Elige Equipo Visitante");
    QTest::newRow("Frame6") << "Frame6" << 6 << "Elije Jugador";
    QTest::newRow("Frame7") << "Frame7" << 6 << "Todos los Goles del Jugador";
    // The space at the end belongs to the title; QCOMPARE does not trim it.
    QTest::newRow("Frame8") << "Frame8" << 7 << "Clasificación Historica de Primera División ";
}

void StartupTest::frames() {
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    // The temporary byte array lives until the end of this statement, long enough for the lookup;
    // a pointer kept beyond it would dangle.
    const auto* frame = control<QGroupBox>(name.toUtf8().constData());
    QVERIFY(frame);
    QCOMPARE(frame->title(), caption);
    // isAncestorOf accepts any depth, so a frame may sit inside other widgets of the tab.
    QVERIFY(control<QTabWidget>("SSTab1")->widget(tab)->isAncestorOf(frame));
}

void StartupTest::seasonLists_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("CmbTemp1") << "CmbTemp1";
    QTest::newRow("CmbTemp3") << "CmbTemp3";
}

void StartupTest::seasonLists() {
    QFETCH(QString, name);
    const auto* seasons = control<DropDown>(name.toUtf8().constData());
    QVERIFY(seasons);
    // The qualified name is needed: the new variable is already in scope in its own initialiser
    // and would hide the inherited function.
    const QStringList items = GuiTestBase::items(seasons);
    // 1929 to 1936 makes 8 seasons and 1940 to 2003 makes 64, together 72; 1937 to 1939 are left
    // out.
    QCOMPARE(items.size(), 72);
    QCOMPARE(items.first(), QStringLiteral("1929"));
    QCOMPARE(items.last(), QStringLiteral("2003"));
    // If 1936 were missing, indexOf would give -1 and the next line would read entry 0, "1929",
    // and fail. Past the end, value returns an empty string instead of asserting.
    const auto at1936 = items.indexOf(QStringLiteral("1936"));
    QCOMPARE(items.value(at1936 + 1), QStringLiteral("1940"));
    // The labels have four digits, so text order is also year order.
    QVERIFY(std::is_sorted(items.begin(), items.end()));
    QCOMPARE(seasons->text(), QStringLiteral("1929"));
}

void StartupTest::matchdays() {
    const auto* CmbJorn3 = control<DropDown>("CmbJorn3");
    QVERIFY(CmbJorn3);
    QStringList expected;
    // Matchdays are listed without a leading zero, "1" and not "01" as in the goal row of the
    // fixture.
    for (int matchday = 1; matchday <= 18; ++matchday)
        expected.append(QString::number(matchday));
    QCOMPARE(items(CmbJorn3), expected);
    QCOMPARE(CmbJorn3->text(), QStringLiteral("1"));
}

void StartupTest::laidOutTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("Combo2") << "Combo2"
                            << "Combo2";
    QTest::newRow("TxtEquipo2") << "TxtEquipo2"
                                << "Equipo";
    QTest::newRow("CmbTemp4") << "CmbTemp4"
                              << "CmbTemp4";
    QTest::newRow("CmbTemp5") << "CmbTemp5"
                              << "CmbTemp5";
    QTest::newRow("TxtGan5") << "TxtGan5"
                             << "TxtGan5";
    QTest::newRow("TxtEmp5") << "TxtEmp5"
                             << "TxtEmp5";
    QTest::newRow("TxtPer5") << "TxtPer5"
                             << "TxtPer5";
    // This control shows the text "Text4", while the control named Text4, in the loop below, has
    // to be empty.
    QTest::newRow("TxtGF5") << "TxtGF5"
                            << "Text4";
    QTest::newRow("TxtGC5") << "TxtGC5"
                            << "Text5";
    QTest::newRow("Text1") << "Text1"
                           << "Text1";
    QTest::newRow("Text2") << "Text2"
                           << "Text2";
    QTest::newRow("Text3") << "Text3"
                           << "Text3";
    for (const char* empty : {"TxtEquipo", "TxtJug7", "Text4", "TxtEquipo4", "TxtEquipo5",
                              "TxtEquipo6", "TxtEquipo7", "TxtEquipo8"})
        QTest::newRow(empty) << empty << "";
}

void StartupTest::laidOutTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Kept in a variable because several statements use its pointer; a temporary would be gone
    // after the first.
    const QByteArray objectName = name.toUtf8();
    // Looked up as a plain QWidget because the rows mix two classes. A cast to the wrong class
    // gives null, and a control of neither class fails the test instead of being passed over.
    QWidget* widget = GuiTestBase::window()->findChild<QWidget*>(name);
    QVERIFY2(widget, objectName.constData());
    if (auto* box = qobject_cast<TextBox*>(widget))
        QCOMPARE(box->text(), text);
    else if (auto* dropDown = qobject_cast<DropDown*>(widget))
        QCOMPARE(dropDown->text(), text);
    else
        QFAIL(objectName.constData());
}

void StartupTest::nothingShown() {
    // Searching the object tree instead of naming the lists also covers lists added later.
    // Drop-downs are left out, since seasons and matchdays are filled at start-up.
    for (const ListBox* list : GuiTestBase::window()->findChildren<ListBox*>())
        QVERIFY2(list->count() == 0, qPrintable(list->objectName()));
    for (const PictureBox* picture : GuiTestBase::window()->findChildren<PictureBox*>())
        QVERIFY2(!picture->hasPicture(), qPrintable(picture->objectName()));
    QCOMPARE(control<QLabel>("LblTemporada")->text(), QString());
    // The image stands on the tab's view itself, in no frame.
    const auto* page = qobject_cast<QScrollArea*>(control<QTabWidget>("SSTab1")->widget(1));
    // The cast gives null if the tab is not a scroll area, so this comes before page is used. The
    // direct parent is compared next, so a frame in between would fail.
    QVERIFY(page);
    QVERIFY(control<PictureBox>("ImgCampo")->parentWidget() == page->widget());
}

void StartupTest::buttons() {
    const QList<QPushButton*> buttons = GuiTestBase::window()->findChildren<QPushButton*>();
    // Without a button the loop would check nothing and still pass.
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        // For CmdGenerar and CmdInvertir this is true, so isEnabled must be false; for the other
        // buttons it is the other way round.
        const bool disabled = button->objectName() == QLatin1String("CmdGenerar") ||
                              button->objectName() == QLatin1String("CmdInvertir");
        QVERIFY2(button->isEnabled() != disabled, qPrintable(button->objectName()));
    }
    for (const char* ok : {"CmdOK", "CmdOK3", "CmdOK2", "CmdOK4", "CmdOK5", "CmdOK6", "CmdOk7"})
        QCOMPARE(control<QPushButton>(ok)->text(), QStringLiteral("Ok"));
}

// Nothing is clipped: every control lies inside the frame or tab that holds it.
void StartupTest::controlsStayInsideTheirParent() {
    auto* SSTab1 = control<QTabWidget>("SSTab1");
    QVERIFY(SSTab1);
    QStringList outside;
    for (int tab = 0; tab < SSTab1->count(); ++tab) {
        // A page takes its size when it is first shown.
        SSTab1->setCurrentIndex(tab);
        for (QWidget* widget : SSTab1->widget(tab)->findChildren<QWidget*>()) {
            const QWidget* parent = widget->parentWidget();
            // Only widgets with the twipsLeft property are checked. Geometry is relative to the
            // parent, whose rect starts at 0,0, so the two compare directly: a control at x 90 and
            // 20 wide leaves a parent 100 wide.
            const bool laidOut = widget->property("twipsLeft").isValid();
            if (!laidOut || parent->rect().contains(widget->geometry()))
                continue;
            // Collected instead of failing at once, so that one run names every control that
            // sticks out.
            const QRect at = widget->geometry();
            outside.append(QStringLiteral("tab %1: %2 (%3,%4 %5x%6) leaves %7 (%8x%9)")
                               .arg(tab)
                               .arg(widget->objectName())
                               .arg(at.x())
                               .arg(at.y())
                               .arg(at.width())
                               .arg(at.height())
                               .arg(parent->objectName())
                               .arg(parent->width())
                               .arg(parent->height()));
        }
    }
    // Goes back to the start-up tab before the verdict, because a failing QVERIFY2 returns at once
    // and the window is shared.
    SSTab1->setCurrentIndex(1);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
}

// Controls laid out side by side in one frame or tab never cover one another.
void StartupTest::controlsDoNotOverlap() {
    QStringList overlapping;
    int laidOut = 0;
    for (QWidget* widget : GuiTestBase::window()->findChildren<QWidget*>()) {
        if (!widget->property("twipsLeft").isValid())
            continue;
        ++laidOut;
        // Only direct children of the same parent are compared, so a control is not held against
        // the frame around it.
        for (QObject* sibling : widget->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(sibling);
            // Comparing the addresses takes each pair once and leaves out the widget itself.
            // Touching edges do not count: x 0 with width 10 ends at pixel 9, so a neighbour at x
            // 10 is clear of it.
            if (other && other < widget && other->property("twipsLeft").isValid() &&
                other->geometry().intersects(widget->geometry()))
                overlapping.append(widget->objectName() + u'/' + other->objectName());
        }
    }
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral(", "))));
    // Guards against an empty check: if the property were renamed, no pair would be compared and
    // the list above would stay empty.
    QVERIFY(laidOut > 100);
}

// A window of its own, as the program opens it: the tab it opens on is built at once; a tab
// opened, or jumped to, before the others are built is built then; once the window has been
// painted the rest follow by themselves.
void StartupTest::tabsAreBuiltWhenNeeded() {
    // Uses the shared data but not the shared window, whose tabs controlsStayInsideTheirParent has
    // already opened.
    FrmPelotrix window(m_fixture.folder());
    QVERIFY(window.startupError().isEmpty());
    auto* SSTab1 = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QVERIFY(SSTab1);
    const auto built = [SSTab1](int tab) {
        return TabPage::view(SSTab1->widget(tab)) != nullptr;
    };
    // show has not been called yet, so nothing has been painted: tabs found built from here to
    // that call were built by the start, the jump or the opening by hand.
    QCOMPARE(SSTab1->currentIndex(), 1);
    QVERIFY(built(1));

    // A jump from the search box to a player, then a tab opened by hand.
    Q_EMIT window.findChild<SearchBox*>()->picked(QStringLiteral("Bata"), false);
    QCOMPARE(SSTab1->currentIndex(), 6);
    QVERIFY(built(6));
    // Building the tab is not enough; the player passed with the jump must also reach the list
    // created by it.
    QCOMPARE(window.findChild<ListBox*>(QStringLiteral("LstJug7"))->text(), QStringLiteral("Bata"));
    SSTab1->setCurrentIndex(10);
    QVERIFY(built(10));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("CmdVer12")));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The tabs are watched, not opened, since opening one would build it. QTRY_VERIFY2 keeps the
    // event loop running while it retries, which gives the remaining tabs the chance to be built,
    // and fails after a time limit.
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        QTRY_VERIFY2(built(tab), qPrintable(SSTab1->tabText(tab)));
    // The lists a tab fills when it is built are filled however late that is.
    QCOMPARE(window.findChild<DropDown*>(QStringLiteral("CmbTemp1"))->text(),
             QStringLiteral("1929"));
    QCOMPARE(window.findChild<DropDown*>(QStringLiteral("CmbJorn3"))->text(), QStringLiteral("1"));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
