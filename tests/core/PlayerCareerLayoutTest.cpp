// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerCareerLayout.h"

#include <QTest>

// Checks the layout arithmetic of a player's career view: which group a row falls in, where the
// summary goes after a number of rows, and the size at which a photo is shown. These are pure
// calculations from integers, so each data table fully describes its test and the order of the
// tests doesn't matter.
class PlayerCareerLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groups_data();
    void groups();
    void summaryAfterRows_data();
    void summaryAfterRows();
    void photo_data();
    void photo();
};

void PlayerCareerLayoutTest::groups_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("group");
    // Rows counted from 0: row 36 is the 37th, row 148 the 149th.
    const std::initializer_list<std::pair<int, int>> cases = {
        {0, 0},   {36, 0},  {37, 1},  {73, 1},  {74, 2},    {110, 2},
        {111, 3}, {147, 3}, {148, 4}, {149, 4}, {40000, 4},
    };
    for (const auto& [row, group] : cases)
        QTest::addRow("%d", row) << row << group;
}

void PlayerCareerLayoutTest::groups() {
    QFETCH(int, row);
    QFETCH(int, group);
    QCOMPARE(PlayerCareerLayout::groupOfRow(row), group);
}

void PlayerCareerLayoutTest::summaryAfterRows_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    // In these rows the top moves up by 160 per row and the height is 300 per row less 200. For 0
    // rows that would be -200, so the height is held at 0.
    QTest::newRow("none: never a negative height") << 0 << 6900 << 0;
    QTest::newRow("one") << 1 << 6740 << 100;
    QTest::newRow("two") << 2 << 6580 << 400;
    // Far from the start the steps still hold: 6900 - 15 * 160 = 4500 and 15 * 300 - 200 = 4300.
    QTest::newRow("fifteen") << 15 << 4500 << 4300;
}

void PlayerCareerLayoutTest::summaryAfterRows() {
    QFETCH(int, rows);
    QFETCH(int, top);
    QFETCH(int, height);
    QCOMPARE(PlayerCareerLayout::summaryTop(rows), top);
    QCOMPARE(PlayerCareerLayout::summaryHeight(rows), height);
}

void PlayerCareerLayoutTest::photo_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shownWidth");
    QTest::addColumn<int>("shownHeight");
    QTest::addColumn<bool>("stretch");
    QTest::newRow("narrower: own size") << 1500 << 2000 << 1500 << 2000 << false;
    // The limit of 3135 itself still counts as fitting, so nothing is stretched.
    QTest::newRow("exactly the area: own size") << 3135 << 4000 << 3135 << 4000 << false;
    // The height shrinks in the same proportion as the width: 4000 * 3135 / 6270 = 2000.
    QTest::newRow("twice as wide: halved") << 6270 << 4000 << 3135 << 2000 << true;
    QTest::newRow("just wider") << 3150 << 3150 << 3135 << 3135 << true;
}

void PlayerCareerLayoutTest::photo() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, shownWidth);
    QFETCH(int, shownHeight);
    QFETCH(bool, stretch);
    const PlayerCareerLayout::PhotoSize size = PlayerCareerLayout::photoSize(width, height);
    QCOMPARE(size.width, shownWidth);
    QCOMPARE(size.height, shownHeight);
    QCOMPARE(size.stretch, stretch);
}

QTEST_GUILESS_MAIN(PlayerCareerLayoutTest)
#include "PlayerCareerLayoutTest.moc"
