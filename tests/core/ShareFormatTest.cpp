// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShareFormat.h"

#include <QTest>

// Writes a part of a whole as a percentage and checks the text, once with a decimal point and once
// with a comma. Both locales are passed in, so the result does not depend on the settings of the
// machine.
class ShareFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void share_data();
    void share();
};

void ShareFormatTest::share_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    QTest::newRow("half") << 19 << 38 << "50"
                          << "50";
    QTest::newRow("a third") << 1 << 3 << "33.33333"
                             << "33,33333";
    // The last digit is 6, not 7: the single-precision number nearest to 200/3 is about 66.666664,
    // which reads 66.66666 in seven digits.
    QTest::newRow("two thirds") << 2 << 3 << "66.66666"
                                << "66,66666";
    // 1000 x 100 is 100000, more than 16 bits hold, yet the share must still be 50.
    QTest::newRow("beyond 16 bits") << 1000 << 2000 << "50"
                                    << "50";
    QTest::newRow("an eighth") << 1 << 8 << "12.5"
                               << "12,5";
    QTest::newRow("all") << 3 << 3 << "100"
                         << "100";
    QTest::newRow("none of some") << 0 << 5 << "0"
                                  << "0";
    // An empty whole gives "0" instead of a division by zero.
    QTest::newRow("none of none") << 0 << 0 << "0"
                                  << "0";
    // 100/2200 is 0.045454545..., rounded up at the seventh significant digit; the zeros after the
    // point do not count towards the seven.
    QTest::newRow("small") << 1 << 2200 << "0.04545455"
                           << "0,04545455";
}

void ShareFormatTest::share() {
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(shareText(part, whole, QLocale::c()), point);
    QCOMPARE(shareText(part, whole, QLocale(QLocale::Spanish, QLocale::Spain)), comma);
}

QTEST_GUILESS_MAIN(ShareFormatTest)
#include "ShareFormatTest.moc"
