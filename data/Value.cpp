// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Value.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Packs each value into 64 bits and counts the owners of the text or bytes copy those bits may
// point to. Copying a value adds a reference, moving hands it over and leaves Null behind, and
// releasing the last one deletes the holder. The reading methods test the kind before they touch
// the holder, so a value of another kind gives zero or an empty result.
static_assert(sizeof(void*) == 8, "a value keeps its pointer in a double's unused room");

} // namespace

quint64 Value::boxed(quint64 tag, const void* holder) {
    const auto address = reinterpret_cast<quintptr>(holder);
    // User-space addresses on the 64-bit systems we build for fit in 48 bits.
    Q_ASSERT((address & ~payloadMask) == 0);
    // Tag 0xFFFA with address 0x1234 gives 0xFFFA000000001234; holder() masks the tag off again.
    return tag << payloadBits | address;
}

Value::Value(const Value& other)
    : m_bits(other.m_bits) {
    retain();
}

Value& Value::operator=(const Value& other) {
    const quint64 bits = other.m_bits; // before releasing: other may be this value
    // Retaining first keeps the copy alive when both values share it and this one holds the last
    // reference.
    other.retain();
    release();
    m_bits = bits;
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    // Without this test a self-move would release its own copy and end as Null.
    if (this != &other) {
        release();
        m_bits = std::exchange(other.m_bits, nullBits);
    }
    return *this;
}

void Value::retainShared() const {
    // Relaxed order is enough: the value being copied already holds a reference that keeps the
    // holder alive.
    if (isText())
        static_cast<Holder<QString>*>(holder())->references.fetch_add(1, std::memory_order_relaxed);
    else
        static_cast<Holder<QByteArray>*>(holder())->references.fetch_add(1,
                                                                         std::memory_order_relaxed);
}

void Value::releaseShared() {
    if (isText()) {
        auto* text = static_cast<Holder<QString>*>(holder());
        // fetch_sub gives the count before the decrement, so 1 means this was the last owner.
        // Acquire-release order puts other threads' use of the copy before the delete.
        if (text->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete text;
    } else {
        auto* bytes = static_cast<Holder<QByteArray>*>(holder());
        if (bytes->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete bytes;
    }
}

Value Value::number(double number) {
    Value value;
    // A NaN whose top bits matched a tag would be taken for a boxed value and its payload followed
    // as a pointer. The quiet NaN lies below firstTag.
    value.m_bits = std::isnan(number)
                       ? std::bit_cast<quint64>(std::numeric_limits<double>::quiet_NaN())
                       : std::bit_cast<quint64>(number);
    return value;
}

Value Value::text(QString text) {
    Value value;
    value.m_bits = boxed(textTag, new Holder<QString>(std::move(text)));
    return value;
}

Value Value::bytes(QByteArray bytes) {
    Value value;
    value.m_bits = boxed(bytesTag, new Holder<QByteArray>(std::move(bytes)));
    return value;
}

double Value::toNumber() const {
    return isNumber() ? std::bit_cast<double>(m_bits) : 0;
}

QString Value::toText() const {
    if (isNumber())
        return numberText(toNumber());
    if (isText())
        return textHolder()->payload;
    if (isBytes())
        return QString::fromLatin1(toBytes().toHex());
    return QString();
}

QByteArray Value::toBytes() const {
    return isBytes() ? static_cast<const Holder<QByteArray>*>(holder())->payload : QByteArray();
}

bool Value::operator==(const Value& other) const {
    // Numbers compare as doubles, not as bits: 0.0 equals -0.0, and a NaN differs even from
    // itself. This must come before the test for equal bits.
    if (isNumber() || other.isNumber())
        return isNumber() && other.isNumber() && toNumber() == other.toNumber();
    if (m_bits == other.m_bits)
        return true; // Null, or the same copy
    if (isText() && other.isText())
        return textView() == other.textView();
    return isBytes() && other.isBytes() && toBytes() == other.toBytes();
}

QString numberText(double number) {
    // Below 1e15 the cast fits and is exact, so 3.0 gives "3". NaN and infinity fail the test and
    // never reach the cast. Seventeen digits are enough to read the same double back.
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 17);
}
