// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Value.h"

#include <QTest>
#include <cmath>
#include <limits>

// Checks the cell type Value: what it reports for each kind of content, when two values are equal,
// and what becomes of a text that several values share. The first two are driven by tables of
// cases, which is why Value is registered here as a type that test data can carry. The last two
// tests work on the values directly, one through copies, moves and replacements, the other by
// comparing the addresses of the shared content.
Q_DECLARE_METATYPE(Value)

// A value keeps its kind and its content whatever it holds, every double included, and
// copies share their text without mixing up their owners.
class ValueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsKindAndContent_data();
    void keepsKindAndContent();
    void equality_data();
    void equality();
    void copiesAndMovesKeepTheirText();
    void copiesShareTheirCopy();
};

namespace {

// The test's own list of kinds; it goes through the data table as an int, so it needs no
// registration.
enum class Kind { Null, Number, Text, Bytes };

// Bytes are what is left when the other three questions are answered no.
Kind kindOf(const Value& value) {
    if (value.isNull())
        return Kind::Null;
    if (value.isNumber())
        return Kind::Number;
    return value.isText() ? Kind::Text : Kind::Bytes;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

void ValueTest::keepsKindAndContent_data() {
    QTest::addColumn<Value>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    // For a value that is not a number, the last argument is what toNumber() must fall back to,
    // which is 0 in these cases.
    const auto row = [](const char* name, const Value& value, Kind kind, const QString& text,
                        double number) {
        QTest::newRow(name) << value << int(kind) << text << number;
    };
    row("null", Value(), Kind::Null, QString(), 0);
    row("zero", Value::number(0), Kind::Number, u"0"_qs, 0);
    // The sign is kept in the number but not shown in the text, which is plain "0".
    row("negative zero", Value::number(-0.0), Kind::Number, u"0"_qs, -0.0);
    row("fraction", Value::number(-2.5), Kind::Number, u"-2.5"_qs, -2.5);
    // Seventeen significant digits are enough to tell any two doubles apart, so the text loses
    // nothing.
    row("largest", Value::number(std::numeric_limits<double>::max()), Kind::Number,
        u"1.7976931348623157e+308"_qs, std::numeric_limits<double>::max());
    row("smallest subnormal", Value::number(std::numeric_limits<double>::denorm_min()),
        Kind::Number, u"4.9406564584124654e-324"_qs, std::numeric_limits<double>::denorm_min());
    row("infinity", Value::number(infinity), Kind::Number, u"inf"_qs, infinity);
    row("minus infinity", Value::number(-infinity), Kind::Number, u"-inf"_qs, -infinity);
    // NaNs of every sign and payload, the ones a file can hold, stay numbers.
    row("negative NaN with payload", Value::number(std::bit_cast<double>(0xFFFA'0000'0000'1234)),
        Kind::Number, u"nan"_qs, std::numeric_limits<double>::quiet_NaN());
    row("text", Value::text(u"Muñoz"_qs), Kind::Text, u"Muñoz"_qs, 0);
    // Has the same text and number as Null, so only the kind separates them.
    row("empty text", Value::text(QString()), Kind::Text, QString(), 0);
    // The length is given because the zero byte would otherwise end the literal. The text of bytes
    // is lower-case hex, two digits for each byte.
    row("bytes", Value::bytes(QByteArray("\x00\xff", 2)), Kind::Bytes, u"00ff"_qs, 0);
    row("no bytes", Value::bytes(QByteArray()), Kind::Bytes, QString(), 0);
}

void ValueTest::keepsKindAndContent() {
    QFETCH(Value, value);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(int(kindOf(value)), kind);
    QCOMPARE(value.toText(), text);
    // NaN is not equal to itself, so it is tested by its nature; its sign and payload are not
    // compared.
    if (std::isnan(number)) {
        QVERIFY(std::isnan(value.toNumber()));
    } else {
        QCOMPARE(value.toNumber(), number);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        QCOMPARE(std::signbit(value.toNumber()), std::signbit(number));
    }
    // Only texts have a view: the number 0 gives "0" from toText() but an empty view here.
    QCOMPARE(value.textView(), value.isText() ? QStringView(text) : QStringView());
}

void ValueTest::equality_data() {
    QTest::addColumn<Value>("a");
    QTest::addColumn<Value>("b");
    QTest::addColumn<bool>("equal");

    // Used on both sides of the "one copy" row, while "two copies" builds the same text twice;
    // equality must not depend on sharing.
    const Value shared = Value::text(u"Real"_qs);
    QTest::newRow("null, null") << Value() << Value() << true;
    QTest::newRow("null, empty text") << Value() << Value::text(QString()) << false;
    QTest::newRow("null, zero") << Value() << Value::number(0) << false;
    QTest::newRow("same number") << Value::number(7) << Value::number(7) << true;
    QTest::newRow("zero, negative zero") << Value::number(0) << Value::number(-0.0) << true;
    // Numbers compare as doubles do, so a cell holding NaN never equals another one.
    QTest::newRow("NaN, NaN") << Value::number(NAN) << Value::number(NAN) << false;
    QTest::newRow("one copy") << shared << shared << true;
    QTest::newRow("two copies") << Value::text(u"Real"_qs) << Value::text(u"Real"_qs) << true;
    QTest::newRow("case counts") << Value::text(u"Real"_qs) << Value::text(u"real"_qs) << false;
    QTest::newRow("text, number") << Value::text(u"7"_qs) << Value::number(7) << false;
    QTest::newRow("text, bytes") << Value::text(u"ab"_qs) << Value::bytes("ab") << false;
    QTest::newRow("same bytes") << Value::bytes("ab") << Value::bytes("ab") << true;
}

void ValueTest::equality() {
    QFETCH(Value, a);
    QFETCH(Value, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Asked both ways round, since an answer that depended on the left side's kind could pass in
    // one direction only.
    QCOMPARE(b == a, equal);
}

void ValueTest::copiesAndMovesKeepTheirText() {
    std::vector<Value> cells;
    {
        const Value original = Value::text(u"Estadio"_qs);
        cells.assign(1000, original); // the copies outlive the original
    }
    Value moved = std::move(cells[0]);
    // A move takes the text away and leaves Null behind, not a second owner.
    QVERIFY(cells[0].isNull());
    // Letting go of the old text before taking the new one would upset the count of owners here,
    // as both are the same.
    cells[1] = cells[1]; // assigned to itself
    cells[2] = std::move(moved);
    cells[3] = Value::number(3);  // a copy replaced by a number
    cells[4] = Value::bytes("x"); // and by bytes
    cells[4] = cells[5];
    // Cell 0 was emptied by the move and cell 3 holds a number; all the others, including those
    // overwritten above, must still read the text.
    for (size_t i = 1; i < cells.size(); ++i) {
        if (i != 3)
            QCOMPARE(cells[i].textView(), u"Estadio");
    }
    QCOMPARE(cells[3].toNumber(), 3.0);
}

// Cells told apart by their shared copy: a copy of a cell shares it, an equal text made on its
// own does not, and Null and numbers have none.
void ValueTest::copiesShareTheirCopy() {
    const Value text = Value::text(u"Estadio"_qs);
    const Value copy = text;
    QVERIFY(text.sharedCopy());
    QCOMPARE(copy.sharedCopy(), text.sharedCopy());
    // The temporary lives until the comparison is done, so the two addresses belong to texts that
    // exist at the same time and cannot match by reuse.
    QVERIFY(Value::text(u"Estadio"_qs).sharedCopy() != text.sharedCopy());
    QVERIFY(Value::bytes("x").sharedCopy());
    QVERIFY(!Value().sharedCopy());
    QVERIFY(!Value::number(7).sharedCopy());
}

// These tests need no application object, so none is created.
QTEST_APPLESS_MAIN(ValueTest)
#include "ValueTest.moc"
