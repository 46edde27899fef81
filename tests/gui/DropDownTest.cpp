// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DropDown.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// The tests count the clicked signal. A choice made by the user has to raise it once; changes from
// code, typed text left without Return and a list closed without a pick must not raise it.
class DropDownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The box starts with a text that is none of its three items, so a test can tell a text that
    // was kept from one taken out of the list.
    void init() {
        m_window = std::make_unique<QWidget>();
        m_dropDown = new DropDown(m_window.get());
        m_other = new QLineEdit(m_window.get());
        // Both children would otherwise sit at the top left corner. This second field exists to
        // take the focus away from the drop-down.
        m_other->move(0, 60);
        m_dropDown->setText(QStringLiteral("CmbTemp5"));
        for (const char* season : {"1929", "1930", "1931"})
            m_dropDown->addItem(QString::fromLatin1(season));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window deletes its two children as well, so m_dropDown and m_other are stale until the
    // next init.
    void cleanup() { m_window.reset(); }

    void addingItemsAndSettingTheTextRunNothing() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        QCOMPARE(m_dropDown->text(), QStringLiteral("CmbTemp5"));
        // This text equals an item, and setting it from code still must not count as a pick.
        m_dropDown->setText(QStringLiteral("1930"));
        QCOMPARE(m_dropDown->text(), QStringLiteral("1930"));
        // Only indexes 0 to 2 exist; one past the end gives an empty text.
        QCOMPARE(m_dropDown->itemText(7), QString());
        QCOMPARE(clicks.count(), 0);
    }

    void aPickFromTheOpenListIsAClick() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->showPopup();
        QAbstractItemView* popup = m_dropDown->view();
        // Moving the current row in the open list picks nothing yet. Return on the popup does, and
        // row 1 is "1930".
        popup->setCurrentIndex(m_dropDown->model()->index(1, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(m_dropDown->text(), QStringLiteral("1930"));
    }

    void typingAnItemsTextAndLeavingIsNoClick() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->setFocus();
        // With the old text selected, the typed characters replace it instead of being added to
        // it.
        m_dropDown->lineEdit()->selectAll();
        QTest::keyClicks(m_dropDown, QStringLiteral("1931"));
        m_other->setFocus();
        // Delivers events that are still waiting, so a click raised late would be counted too.
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);
    }

    void aListClosedWithoutAPickIsNoClick() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->showPopup();
        m_dropDown->hidePopup();
        QCoreApplication::processEvents();
        // The focus goes into the box and out again, to show that leaving after a cancelled list
        // raises no late click either.
        m_dropDown->setFocus();
        m_other->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);
    }

    // Whatever way the user makes an item the box's item, the handler runs once, on the item
    // then shown; the wheel and the keys step from the text shown, which code set.
    void everyUserChangeIsOneClick_data() {
        // The "how" text is also parsed by the test: its start selects the branch, and for "type"
        // the characters to enter follow the space.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wheel down") << "wheel down"
                                    << "1931";
        QTest::newRow("wheel up") << "wheel up"
                                  << "1929";
        QTest::newRow("Down") << "Down"
                              << "1931";
        QTest::newRow("Up") << "Up"
                            << "1929";
        QTest::newRow("Page Down") << "PageDown"
                                   << "1931";
        QTest::newRow("Page Up") << "PageUp"
                                 << "1929";
        QTest::newRow("typed and Return") << "type 1931"
                                          << "1931";
        // The text does not change here, yet Return still counts as a choice and has to raise one
        // click.
        QTest::newRow("the shown item typed again and Return") << "type 1930"
                                                               << "1930";
        QTest::newRow("pick from the list") << "pick"
                                            << "1931";
    }

    void everyUserChangeIsOneClick() {
        QFETCH(QString, how);
        QFETCH(QString, shown);
        // "1930" is the middle item, so there is a neighbour in both directions. It is set before
        // the handler is connected, so it cannot appear in the list of clicks.
        m_dropDown->setText(QStringLiteral("1930"));
        m_dropDown->setFocus();
        QStringList seen;
        // The text is read while the signal is being handled, which proves that the box already
        // shows the new item when a handler runs.
        connect(m_dropDown, &DropDown::clicked, this, [&] { seen.append(m_dropDown->text()); });
        if (how.startsWith(u"wheel")) {
            const QPoint centre = m_dropDown->rect().center();
            // One wheel notch is 120 units in Qt; a negative value turns the wheel down, to the
            // next item.
            const QPoint delta(0, how.endsWith(u"down") ? -120 : 120);
            QWheelEvent wheel(centre, m_dropDown->mapToGlobal(centre), QPoint(), delta,
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_dropDown, &wheel);
        } else if (how.startsWith(u"type")) {
            m_dropDown->lineEdit()->selectAll();
            // Skips the five characters of "type ", so "type 1931" enters "1931".
            QTest::keyClicks(m_dropDown, how.mid(5));
            QTest::keyClick(m_dropDown, Qt::Key_Return);
        } else if (how == u"pick") {
            m_dropDown->showPopup();
            QAbstractItemView* popup = m_dropDown->view();
            popup->setCurrentIndex(m_dropDown->model()->index(2, 0));
            QTest::keyClick(popup, Qt::Key_Return);
        } else {
            // A name that matches none of the others falls through to Page Up, so a data row for
            // another key needs its own case here.
            const Qt::Key key = how == u"Down"       ? Qt::Key_Down
                                : how == u"Up"       ? Qt::Key_Up
                                : how == u"PageDown" ? Qt::Key_PageDown
                                                     : Qt::Key_PageUp;
            QTest::keyClick(m_dropDown, key);
        }
        QCoreApplication::processEvents();
        // Comparing the whole list checks the number of clicks and the text together.
        QCOMPARE(seen, QStringList{shown});
        // Leaving the box afterwards runs nothing more.
        m_other->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(seen.size(), 1);
    }

    // clear removes the items and the text, while clearList removes the items and leaves the text.
    // "2003" is not an item, so it cannot have been restored from the list.
    void clearEmptiesListAndText() {
        m_dropDown->clear();
        QCOMPARE(m_dropDown->count(), 0);
        QCOMPARE(m_dropDown->text(), QString());
        m_dropDown->addItem(QStringLiteral("1940"));
        m_dropDown->setText(QStringLiteral("2003"));
        m_dropDown->clearList();
        QCOMPARE(m_dropDown->count(), 0);
        QCOMPARE(m_dropDown->text(), QStringLiteral("2003"));
    }

    // None of these lists contains the text set by init, so it must survive a different list, an
    // equal one and an empty one.
    void setItemsKeepsTheText_data() {
        QTest::addColumn<QStringList>("items");
        QTest::newRow("other items") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("the same items") << QStringList{"1929", "1930", "1931"};
        QTest::newRow("none") << QStringList{};
    }

    void setItemsKeepsTheText() {
        QFETCH(QStringList, items);
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->setItems(items);
        QCOMPARE(m_dropDown->items(), items);
        QCOMPARE(m_dropDown->text(), QStringLiteral("CmbTemp5"));
        QCOMPARE(clicks.count(), 0);
    }

private:
    // Owns the drop-down and the line edit; the two raw pointers below only refer to them.
    std::unique_ptr<QWidget> m_window;
    DropDown* m_dropDown = nullptr;
    QLineEdit* m_other = nullptr;
};

QTEST_MAIN(DropDownTest)
#include "DropDownTest.moc"
