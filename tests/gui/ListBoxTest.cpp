// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListBox.h"

#include "ui/TextPictures.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>
#include <memory>
#include <vector>

// A list box on its own: the selection, check boxes, the scroll bars of a one-row list, the
// colours.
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
                          m_list->visualRect(m_list->itemIndex(1)).center());
        if (key)
            QTest::keyClick(m_list, Qt::Key_Space, Qt::ControlModifier);
        else
            QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              m_list->visualRect(m_list->itemIndex(1)).center());
        QCOMPARE(m_list->text(), QStringLiteral("Albacete"));
        QVERIFY(!seen.contains(QString()));
    }

    // The box of a list with check boxes ticks and unticks at the user's click, telling which
    // item each time; filled anew, the list starts unticked.
    void clickOnTheBoxTicksTheItem() {
        Twips::place(m_list, {0, 0, 3000, 2000});
        m_list->setCheckable(true);
        m_list->setItems({QStringLiteral("Alba"), QStringLiteral("Bosque")});
        show();
        QSignalSpy ticked(m_list, &ListBox::checkedChanged);
        QStyleOptionViewItem option;
        option.initFrom(m_list->viewport());
        option.rect = m_list->visualRect(m_list->itemIndex(1));
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QPoint box =
            m_list->style()
                ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_list)
                .center();
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, box);
        QVERIFY(m_list->isChecked(1));
        QVERIFY(!m_list->isChecked(0));
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::NoModifier, box);
        QVERIFY(!m_list->isChecked(1));
        QCOMPARE(ticked.count(), 2);
        QCOMPARE(ticked.at(0).at(0).toInt(), 1);

        m_list->setChecked(0, true);
        m_list->setItems({QStringLiteral("Alba"), QStringLiteral("Bosque")});
        QVERIFY(!m_list->isChecked(0));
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

    // The list paints its items from kept layouts, sparing what changes no pixel, and keeps
    // their sizes; what it paints and measures is what the style's own painting of each item
    // paints and measures.
    void itemsLookAsTheStylePaintsThem_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("flagged");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("centred");
        // As a table's column: no bar sideways, its items as wide as the list.
        QTest::addColumn<bool>("column");
        const QStringList names = {QStringLiteral("Écija"),
                                   QStringLiteral("Real Madrid"),
                                   QStringLiteral("Ñandú gy"),
                                   QStringLiteral("12"),
                                   QString(),
                                   QStringLiteral("Águilas")};
        QTest::newRow("plain") << names << -1 << -1 << false << false << false;
        QTest::newRow("selected") << names << 1 << -1 << false << false << false;
        QTest::newRow("flagged, then plain") << names << -1 << 1 << false << false << false;
        QTest::newRow("flagged and selected") << names << 2 << 2 << false << false << false;
        QTest::newRow("check boxes") << names << 3 << 1 << true << false << false;
        QTest::newRow("centred") << names << 0 << 3 << false << true << false;
        QTest::newRow("one text, flagged once")
            << QStringList{QStringLiteral("Real Madrid"), QStringLiteral("Real Madrid")} << -1 << 1
            << false << false << false;
        QTest::newRow("wider than the list, which scrolls sideways")
            << QStringList{QStringLiteral("Club de Fútbol de una ciudad con un nombre largo"),
                           QStringLiteral("1")}
            << -1 << -1 << false << false << false;
        const QStringList longNames = {
            QStringLiteral("1"), QStringLiteral("Club de Fútbol de una ciudad con un nombre largo"),
            QStringLiteral("Real Sociedad Deportiva de la Villa y Tierra"),
            QStringLiteral("Real Sociedad Deportiva de la Villa y Tierra")};
        QTest::newRow("cut short") << longNames << -1 << -1 << false << false << true;
        QTest::newRow("cut short, selected and flagged")
            << longNames << 2 << 0 << false << false << true;
        QTest::newRow("cut short, beside check boxes")
            << longNames << 3 << -1 << true << false << true;
    }

    void itemsLookAsTheStylePaintsThem() {
        QFETCH(QStringList, texts);
        QFETCH(int, selected);
        QFETCH(int, flagged);
        QFETCH(bool, checkable);
        QFETCH(bool, centred);
        QFETCH(bool, column);
        Twips::place(m_list, {0, 0, 2200, 2000});
        if (column)
            m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fill(texts, checkable, centred, flagged);
        if (selected >= 0)
            m_list->setCurrentRow(selected);
        show();
        m_list->clearFocus();
        const auto sizes = [this] {
            QList<QSize> each;
            for (int i = 0; i < m_list->count(); ++i)
                each.append(m_list->sizeHintForIndex(m_list->itemIndex(i)));
            return each;
        };
        const QImage kept = m_list->viewport()->grab().toImage();
        const QList<QSize> keptSizes = sizes();
        m_list->setItemDelegate(new QStyledItemDelegate(m_list));
        const QImage usual = m_list->viewport()->grab().toImage();
        QCOMPARE(kept, usual);
        QCOMPARE(keptSizes, sizes());
    }

    // The texts' pictures stay within their bound, those used least lately given up first; a
    // text painted again once its picture is given up looks as it did, as the style paints it.
    void picturesStayWithinTheirBound() {
        TextPictures& pictures = TextPictures::shared();
        const auto restore =
            qScopeGuard([&pictures, bound = pictures.bound()] { pictures.setBound(bound); });
        constexpr qsizetype bound = 64 * 1024;
        pictures.setBound(bound);
        QStringList texts;
        for (int i = 0; i < 300; ++i)
            texts.append(QStringLiteral("Jugador %1").arg(i));
        Twips::place(m_list, {0, 0, 2200, 2000});
        fill(texts, false, false, -1);
        show();
        m_list->clearFocus();
        const QImage first = m_list->viewport()->grab().toImage();
        QVERIFY(pictures.bytes() > 0);
        for (int row = 0; row < texts.size(); row += 5) {
            m_list->scrollTo(m_list->itemIndex(row), QAbstractItemView::PositionAtTop);
            m_list->viewport()->grab();
            QVERIFY(pictures.bytes() <= bound);
        }
        m_list->scrollToTop();
        QCOMPARE(m_list->viewport()->grab().toImage(), first);
        m_list->setItemDelegate(new QStyledItemDelegate(m_list));
        QCOMPARE(m_list->viewport()->grab().toImage(), first);
    }

    // A rehearsal signals nothing and leaves the empty list as it was: no items, no bar, nothing
    // ticked; the list then paints its items as the style does. A list with items keeps them.
    void rehearsalLeavesTheListAsItWas() {
        Twips::place(m_list, {0, 0, 2200, 1000});
        m_list->setCheckable(true);
        show();
        const QImage empty = m_list->grab().toImage();
        QSignalSpy ticked(m_list, &ListBox::checkedChanged);
        QSignalSpy clicked(m_list, &ListBox::clicked);
        QStringList names;
        for (int i = 0; i < 40; ++i)
            names.append(QStringLiteral("Club %1").arg(i));
        m_list->rehearse(names, 3);
        idle();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(ticked.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!m_list->verticalScrollBar()->isVisible());
        QCOMPARE(m_list->grab().toImage(), empty);

        m_list->setItems(names.mid(10));
        m_list->setChecked(0, true);
        idle();
        QVERIFY(!m_list->isChecked(3));
        const QImage kept = m_list->viewport()->grab().toImage();
        m_list->setItemDelegate(new QStyledItemDelegate(m_list));
        QCOMPARE(m_list->viewport()->grab().toImage(), kept);

        m_list->rehearse(names);
        QCOMPARE(m_list->items(), names.mid(10));
    }

    // A delegate asks an item's roles all at once; each is what the item's data for it is.
    void rolesAskedTogetherAreTheItemsData_data() {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<int>("flagged");
        QTest::newRow("plain") << false << false << -1;
        QTest::newRow("ticked and flagged") << true << false << 0;
        QTest::newRow("centred") << false << true << 1;
    }

    void rolesAskedTogetherAreTheItemsData() {
        QFETCH(bool, checkable);
        QFETCH(bool, centred);
        QFETCH(int, flagged);
        fill({QStringLiteral("Alba"), QStringLiteral("Bosque")}, checkable, centred, flagged);
        const QList<int> roles = {Qt::DisplayRole,    Qt::CheckStateRole,    Qt::ForegroundRole,
                                  Qt::FontRole,       Qt::TextAlignmentRole, Qt::DecorationRole,
                                  Qt::BackgroundRole, Qt::ToolTipRole};
        for (const QModelIndex& index : {m_list->itemIndex(0), m_list->itemIndex(1)}) {
            std::vector<QModelRoleData> asked(roles.begin(), roles.end());
            m_list->model()->multiData(index, asked);
            for (const QModelRoleData& each : asked)
                QCOMPARE(each.data(), m_list->model()->data(index, each.role()));
        }
    }

    // Texts held ahead leave the list as the empty list it was, to look at and to use; given
    // then, they show as texts given at once do, scroll bar and all.
    void heldTextsShowAsTextsGivenAtOnce_data() {
        QTest::addColumn<bool>("laidOutFirst");
        QTest::newRow("given at once") << false;
        QTest::newRow("laid out first") << true;
    }

    void heldTextsShowAsTextsGivenAtOnce() {
        QFETCH(bool, laidOutFirst);
        // Rows enough for several passes of laying out.
        QStringList texts;
        for (int i = 0; i < 9000; ++i)
            texts.append(QStringLiteral("Jugador %1").arg(i));
        // A column of a table, which scrolls only down.
        auto* given = new ListBox(m_page.get());
        for (ListBox* list : {m_list, given}) {
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            Twips::place(list, {0, 0, 2200, 2000});
        }
        show();
        const QImage empty = m_list->grab().toImage();
        m_list->holdItems(texts);
        QSignalSpy clicked(m_list, &ListBox::clicked);
        if (laidOutFirst) {
            idle();
            QCOMPARE(m_list->model()->rowCount(), texts.size()); // held, unseen
            QCOMPARE(m_list->grab().toImage(), empty);
            QFocusEvent tabbedInto(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(m_list, &tabbedInto);
            QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
            QTest::keyClick(m_list, Qt::Key_Down);
            QTest::keyClick(m_list, Qt::Key_Space);
        }
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->items(), QStringList());
        QCOMPARE(m_list->currentRow(), -1);
        QCOMPARE(clicked.count(), 0);
        m_list->setItems(texts);
        given->setItems(texts);
        idle();
        QCOMPARE(m_list->items(), texts);
        QVERIFY(m_list->verticalScrollBar()->isVisible());
        QCOMPARE(m_list->grab().toImage(), given->grab().toImage());
    }

private:
    // The event loop run until the lists are laid out and painted.
    static void idle() {
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    }
    // The list given these items, its first ticked when it has check boxes, and one flagged
    // (none for -1).
    void fill(const QStringList& texts, bool checkable, bool centred, int flagged) {
        m_list->setCheckable(checkable);
        if (centred)
            m_list->setCentredItems(texts);
        else
            m_list->setItems(texts);
        if (checkable)
            m_list->setChecked(0, true);
        if (flagged >= 0)
            m_list->setItemFlagged(flagged);
    }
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
