#include "ui/DropDown.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class DropDownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_window = std::make_unique<QWidget>();
        m_dropDown = new DropDown(m_window.get());
        m_other = new QLineEdit(m_window.get());
        m_other->move(0, 60);
        m_dropDown->setText(QStringLiteral("CmbTemp5"));
        for (const char* season : {"1929", "1930", "1931"})
            m_dropDown->addItem(QString::fromLatin1(season));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void addingItemsAndSettingTheTextRunNothing() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        QCOMPARE(m_dropDown->text(), QStringLiteral("CmbTemp5"));
        m_dropDown->setText(QStringLiteral("1930"));
        QCOMPARE(m_dropDown->text(), QStringLiteral("1930"));
        QCOMPARE(m_dropDown->itemText(7), QString());
        QCOMPARE(clicks.count(), 0);
    }

    void aPickFromTheOpenListIsAClick() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->showPopup();
        QAbstractItemView* popup = m_dropDown->view();
        popup->setCurrentIndex(m_dropDown->model()->index(1, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(m_dropDown->text(), QStringLiteral("1930"));
    }

    void typingAnItemsTextAndLeavingIsNoClick() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->setFocus();
        m_dropDown->lineEdit()->selectAll();
        QTest::keyClicks(m_dropDown->lineEdit(), QStringLiteral("1931"));
        m_other->setFocus();
        QTest::keyClick(m_dropDown->lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);
    }

    void aListClosedWithoutAPickIsNoClick() {
        QSignalSpy clicks(m_dropDown, &DropDown::clicked);
        m_dropDown->showPopup();
        m_dropDown->hidePopup();
        QCoreApplication::processEvents();
        m_dropDown->setFocus();
        m_dropDown->lineEdit()->selectAll();
        QTest::keyClicks(m_dropDown->lineEdit(), QStringLiteral("1929"));
        QTest::keyClick(m_dropDown->lineEdit(), Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
    }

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

private:
    std::unique_ptr<QWidget> m_window;
    DropDown* m_dropDown = nullptr;
    QLineEdit* m_other = nullptr;
};

QTEST_MAIN(DropDownTest)
#include "DropDownTest.moc"
