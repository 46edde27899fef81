// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Collation.h"

#include <QTest>

// Pins down how two texts compare under the orders Keys and Names, and how a list of texts is
// ranked. The metatype declaration lets a TextOrder travel in a test data column. Pairs on which
// both orders agree are added once for each order; the pairs after them belong to one order. Every
// pair is then compared in both directions. The ranking test rests on the same rules, since texts
// that compare equal must share a rank.
Q_DECLARE_METATYPE(TextOrder)

class CollationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compareTexts_data();
    void compareTexts();
    void ranksShareTiesWithoutGaps();
};

namespace {

// Pairs ordered alike as keys and as names.
void addSharedRows() {
    struct Row {
        const char* name;
        const char* a;
        const char* b;
        int order;
    };
    // In each pair a comes first or ties with b, so order is -1 or 0. Base letters decide before
    // accents: "Ávila" precedes "Avilb" because a precedes b at the end, and the accent on the
    // first letter is not consulted. The ñ is a letter of its own, so "Munzz" precedes "Muñoz" at
    // the third letter.
    const Row rows[] = {
        {"case ignored", "ATLÉTICO", "atlético", 0},
        {"unaccented before accented", "Atletico", "Atlético", -1},
        {"accent beside its base letter", "Atlético", "Atleticz", -1},
        {"accent weighs less than a later letter", "Ávila", "Avilb", -1},
        {"accented before the next letter", "Ávila", "Bilbao", -1},
        {"diaeresis beside u", "Güell", "Guelz", -1},
        {"ñ after every n", "Nz", "Ña", -1},
        {"ñ before o", "Ñu", "Oa", -1},
        {"ñ inside a word", "Munzz", "Muñoz", -1},
        {"capital Ñ as ñ", "MUÑOZ", "muñoz", 0},
        {"prefix first", "Real", "Real Madrid", -1},
        {"digits before letters", "1 de Mayo", "Alavés", -1},
        {"empty first", "", "a", -1},
        {"a blank counts", "De Paul", "Dea", -1},
    };
    // The prefix in the row name tells the two runs of a pair apart in a failure report.
    for (const TextOrder order : {TextOrder::Keys, TextOrder::Names}) {
        for (const Row& row : rows)
            QTest::addRow("%s: %s", order == TextOrder::Keys ? "keys" : "names", row.name)
                << QString::fromUtf8(row.a) << QString::fromUtf8(row.b) << order << row.order;
    }
}

} // namespace

void CollationTest::compareTexts_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<TextOrder>("textOrder");
    QTest::addColumn<int>("order");

    addSharedRows();

    // Keys keep the order of their characters.
    const TextOrder keys = TextOrder::Keys;
    // Keys are compared as characters, not as numbers: the blank precedes 0, although both texts
    // would read as 7.
    QTest::newRow("keys: a blank-padded key first") << " 7"
                                                    << "07" << keys << -1;
    // The trailing blank is compared with the final 1 and comes first; it is not trimmed away.
    QTest::newRow("keys: blank before digit") << "1950 "
                                              << "19501" << keys << -1;
    QTest::newRow("keys: digits before symbols") << "9"
                                                 << "?" << keys << -1;
    QTest::newRow("keys: an apostrophe counts") << "O'Donnell"
                                                << "Oa" << keys << -1;

    // Names as a Spanish reader orders them; keys order each of these pairs the other way.
    const TextOrder names = TextOrder::Names;
    // With the apostrophe skipped, the second letters are a and d, so "Oa" comes first. Were it
    // counted, as in keys, "O'Donnell" would lead.
    QTest::newRow("names: apostrophe skipped") << "Oa"
                                               << "O'Donnell" << names << -1;
    QTest::newRow("names: hyphen skipped") << "Dea"
                                           << "De-Paul" << names << -1;
    QTest::newRow("names: period skipped") << "Jb"
                                           << "J.Pérez" << names << -1;
    // The curly apostrophe is skipped like the straight one, which leaves n against o at the
    // second letter.
    QTest::newRow("names: typographic apostrophe skipped") << "O’Neill"
                                                           << "Oo" << names << -1;
    // By character code ? follows the digits; names put it, and the symbols in the next rows,
    // before them.
    QTest::newRow("names: ? before digits") << "?"
                                            << "0" << names << -1;
    QTest::newRow("names: colon before digits") << ":"
                                                << "0" << names << -1;
    QTest::newRow("names: @ before digits") << "@"
                                            << "1" << names << -1;
    QTest::newRow("names: [ before digits") << "["
                                            << "0" << names << -1;
    QTest::newRow("names: _ before digits") << "_"
                                            << "9" << names << -1;
    // Ł has a code beyond every plain letter, so ordering by code would put it after M. It has to
    // sort with L.
    QTest::newRow("names: Ł beside L") << "Łódź"
                                       << "Ma" << names << -1;
    QTest::newRow("names: Ø beside O") << "Østergaard"
                                       << "Pa" << names << -1;
    QTest::newRow("names: Đ beside D") << "Đorđević"
                                       << "Ea" << names << -1;
    QTest::newRow("names: Æ beside A") << "Ærø"
                                       << "Ba" << names << -1;
    QTest::newRow("names: Œ beside O") << "Œuvre"
                                       << "Pa" << names << -1;
    // Read as "massa" against "massb", the pair is decided by the last letter, with case ignored.
    QTest::newRow("names: ß as ss") << "Maßa"
                                    << "MASSB" << names << -1;
    // The n and the combining tilde have to be read together as ñ, leaving a against o. If the
    // tilde were dropped or taken for a mere accent, "Peno" would come before "Peña".
    QTest::newRow("names: ñ with a combining tilde") << "Peña"
                                                     << "Pen\u0303o" << names << -1;
    // A combining acute is weighed as an accent, so "perez" meets "perf" and e precedes f. As a
    // character of its own it would be compared with r and sort after it.
    QTest::newRow("names: combining accent second-level") << "Pe\u0301rez"
                                                          << "Perf" << names << -1;
    // The base letters are equal here, so the kind of accent decides.
    QTest::newRow("names: acute before grave") << "Pérez"
                                               << "Pèrez" << names << -1;
    // A skipped character still tells apart names that are otherwise equal, case aside (as
    // keys, too).
    QTest::newRow("names: with an apostrophe apart") << "O'Donnell"
                                                     << "ODonnell" << names << -1;
    QTest::newRow("names: case ties with an apostrophe") << "O'DONNELL"
                                                         << "o'donnell" << names << 0;
}

void CollationTest::compareTexts() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(TextOrder, textOrder);
    QFETCH(int, order);

    // The leading :: reaches the function under test; without it the name would mean this slot,
    // which takes no arguments.
    QCOMPARE(::compareTexts(a, b, textOrder), order);
    // Swapping the texts must flip the sign exactly, and a tie stays 0. A sort relies on this
    // symmetry.
    QCOMPARE(::compareTexts(b, a, textOrder), -order);
}

void CollationTest::ranksShareTiesWithoutGaps() {
    const QStringList texts = {"b", "A", "a", "Ñ", "B", "O'a", "ñ", "Oa"};
    // The views borrow their characters from texts, which must therefore outlive them.
    const std::vector<QStringView> views(texts.begin(), texts.end());
    // Ranks are dense: A and a share 0, b and B take 1 rather than 2, and Ñ and ñ take 2. "O'a"
    // and "Oa" do not tie, because the skipped apostrophe still separates them, so they get 3 and
    // 4.
    QCOMPARE(rankTexts(views, TextOrder::Names), (std::vector<quint32>{1, 0, 0, 2, 1, 3, 2, 4}));
}

QTEST_GUILESS_MAIN(CollationTest)
#include "CollationTest.moc"
