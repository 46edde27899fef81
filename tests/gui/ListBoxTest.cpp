// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListBox.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// A list box on its own: the selection, the scroll bars of a one-row list, the colours.
class ListBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_page = std::make_unique<QWidget>();
        m_list = new ListBox(m_page.get());
    }
    void cleanup() { m_page.reset(); }

    void ctrlClickKeepsTheSelection_data() {
        QTest::addColumn<bool>("key");
        QTest::newRow("Ctrl+click") << false;
        QTest::newRow("Ctrl+Space") << true;
    }

    void ctrlClickKeepsTheSelection() {
        QFETCH(bool, key);
        Twips::place(m_list, {0, 0, 3000, 2000});
        m_list->addItems({QStringLiteral("Alba"), QStringLiteral("Albacete")});
        show();
        QStringList seen;
        connect(m_list, &ListBox::clicked, this, [&] { seen.append(m_list->text()); });
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_list->visualItemRect(m_list->item(1)).center());
        if (key)
            QTest::keyClick(m_list, Qt::Key_Space, Qt::ControlModifier);
        else
            QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              m_list->visualItemRect(m_list->item(1)).center());
        QCOMPARE(m_list->text(), QStringLiteral("Albacete"));
        QVERIFY(!seen.contains(QString()));
    }

    // A list one row high shows its row whole, with no bar over it; the text that does not
    // fit is in the tooltip. A list that grows from one row gets its bars back.
    void oneRowListHasNoScrollBars() {
        Twips::place(m_list, {0, 0, 1500, 300});
        m_list->addItem(QStringLiteral("Real Club Deportivo Español de Barcelona, Sociedad Anónima "
                                       "Deportiva"));
        show();
        QVERIFY(!m_list->horizontalScrollBar()->isVisible());
        QVERIFY(!m_list->verticalScrollBar()->isVisible());

        for (int i = 0; i < 50; ++i)
            m_list->addItem(QString::number(i));
        Twips::setHeight(m_list, 3000);
        QCoreApplication::processEvents();
        QVERIFY(m_list->verticalScrollBar()->isVisible());
    }

    // Under a dark scheme (light text on a dark base) a list that sets its own light
    // background keeps dark text on it, and a readable selection.
    void ownBackgroundBringsItsOwnColours_data() {
        QTest::addColumn<bool>("paleYellow");
        QTest::newRow("pale yellow") << true;
        QTest::newRow("grey") << false;
    }

    void ownBackgroundBringsItsOwnColours() {
        QFETCH(bool, paleYellow);
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Highlight, QColor(0xE0, 0xE0, 0xFF));
        dark.setColor(QPalette::HighlightedText, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(dark);
        auto* list = new ListBox(m_page.get());
        if (paleYellow)
            list->setPaleYellow(true);
        else
            list->setBackground(QColor(0xC0, 0xC0, 0xC0));
        const QPalette shown = list->palette();
        QApplication::setPalette(before);
        QVERIFY(contrast(shown.color(QPalette::Base), shown.color(QPalette::Text)) > 100);
        QVERIFY(contrast(shown.color(QPalette::Highlight), shown.color(QPalette::HighlightedText)) >
                100);
    }

private:
    void show() {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    static int contrast(const QColor& a, const QColor& b) {
        return std::abs(a.lightness() - b.lightness());
    }

    std::unique_ptr<QWidget> m_page;
    ListBox* m_list = nullptr;
};

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
