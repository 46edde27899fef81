// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextBlocks.h"

#include <QTest>
#include <memory>

// Texts cut from one block behave as texts of their own.
class TextBlocksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copiesHoldTheirTexts();
    void aChangedCopyLeavesItsNeighbours();
    void copiesOutliveTheirBlocks();
};

void TextBlocksTest::copiesHoldTheirTexts() {
    jet::TextBlocks blocks;
    QStringList copies;
    // More than one block's worth, and a text too long to share one.
    for (int i = 0; i < 3000; ++i)
        copies.append(blocks.copy(QStringLiteral("Jugador %1").arg(i)));
    const QString longText(2000, u'ñ');
    const QString longCopy = blocks.copy(longText);
    for (int i = 0; i < 3000; ++i) {
        QCOMPARE(copies[i], QStringLiteral("Jugador %1").arg(i));
        // Ended in a null, as the texts of QString's own allocation are.
        QCOMPARE(copies[i].utf16()[copies[i].size()], u'\0');
    }
    QCOMPARE(longCopy, longText);
    QCOMPARE(blocks.copy(QString()), QString());
}

void TextBlocksTest::aChangedCopyLeavesItsNeighbours() {
    jet::TextBlocks blocks;
    QString first = blocks.copy(u"Tomás");
    const QString second = blocks.copy(u"Vilas");
    first.append(u" Vilas Álvarez");
    first[0] = u't';
    QCOMPARE(first, QStringLiteral("tomás Vilas Álvarez"));
    QCOMPARE(second, QStringLiteral("Vilas"));
    QCOMPARE(blocks.copy(u"Muñoz"), QStringLiteral("Muñoz"));
    QCOMPARE(second, QStringLiteral("Vilas"));
}

void TextBlocksTest::copiesOutliveTheirBlocks() {
    auto blocks = std::make_unique<jet::TextBlocks>();
    const QString kept = blocks->copy(u"Campo de La Braña");
    blocks.reset();
    QCOMPARE(kept, QStringLiteral("Campo de La Braña"));
}

QTEST_GUILESS_MAIN(TextBlocksTest)
#include "TextBlocksTest.moc"
