// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FirstHalfSize.h"

#include <QTest>

// Checks how many matchdays make up the first half of a season, looking the season up by its text
// label. Labels outside the ranges, such as 1928, 1937 or the empty text, give 19, and 1987 has a
// size of its own, 22.
class FirstHalfSizeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
};

void FirstHalfSizeTest::sizes_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<int>("size");
    // Every boundary of the table, from both sides.
    const std::initializer_list<std::pair<const char*, int>> cases = {
        {"1929", 9},  {"1930", 9},  {"1934", 9},  {"1935", 11}, {"1936", 11},
        {"1940", 11}, {"1941", 11}, {"1942", 13}, {"1950", 13}, {"1951", 15},
        {"1971", 15}, {"1972", 17}, {"1986", 17}, {"1987", 22}, {"1988", 19},
        {"1995", 19}, {"1996", 21}, {"1997", 21}, {"1998", 19}, {"2002", 19},
        {"2003", 19}, {"1928", 19}, {"1937", 19}, {"0", 19},    {"", 19},
    };
    // The first character of an empty label is the terminator, so that row is named "empty"
    // instead.
    for (const auto& [season, size] : cases)
        QTest::newRow(*season ? season : "empty") << QString::fromLatin1(season) << size;
    // Compared as text: a label that sorts inside a range belongs to it.
    QTest::newRow("text inside 1929-1934") << "19305" << 9;
}

void FirstHalfSizeTest::sizes() {
    QFETCH(QString, season);
    QFETCH(int, size);
    QCOMPARE(firstHalfSize(season), size);
}

QTEST_GUILESS_MAIN(FirstHalfSizeTest)
#include "FirstHalfSizeTest.moc"
