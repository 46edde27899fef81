// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>

// One field value as the tables hold it: Null, a number, a text, or the bytes of a binary
// field. Null is kept apart from the empty text.
//
// A league holds millions of cells, so a value takes eight bytes: a number is its own double,
// and Null, texts and bytes sit in the room that the doubles leave unused (NaNs with a sign and
// a payload no arithmetic makes; every NaN number is stored as the one ordinary NaN). A text or
// bytes point to one shared, counted copy, so equal cells of a table read from a file share it.
class Value {
public:
    Value() = default;
    Value(const Value& other);
    Value(Value&& other) noexcept
        : m_bits(std::exchange(other.m_bits, nullBits)) {}
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value() { release(); }

    static Value number(double number);
    static Value text(QString text);
    static Value bytes(QByteArray bytes);

    bool isNull() const { return m_bits == nullBits; }
    bool isNumber() const { return (m_bits >> payloadBits) < firstTag; }
    bool isText() const { return (m_bits >> payloadBits) == textTag; }
    bool isBytes() const { return (m_bits >> payloadBits) == bytesTag; }

    // The number itself, or 0 for Null and for text.
    double toNumber() const;
    // Shown form: a number in plain decimal digits (C locale), a text as it is, bytes in
    // hexadecimal, Null as "".
    QString toText() const;
    // The text itself without a copy, for tight loops; empty for Null and for numbers.
    QStringView textView() const {
        return isText() ? QStringView(textHolder()->payload) : QStringView();
    }
    // The bytes of a binary field; empty for anything else.
    QByteArray toBytes() const;
    // The counted copy of a text or bytes, without reading it: cells that share a copy give
    // the same address. Null for Null and numbers.
    const void* sharedCopy() const { return isShared() ? holder() : nullptr; }

    // Numbers as doubles compare (a NaN equals nothing), texts and bytes by content.
    bool operator==(const Value& other) const;

private:
    // The counted copy a text or bytes value points to.
    template <typename T> struct Holder {
        explicit Holder(T value)
            : payload(std::move(value)) {}
        std::atomic<int> references{1};
        const T payload;
    };

    static constexpr int payloadBits = 48;
    static constexpr quint64 payloadMask = (quint64(1) << payloadBits) - 1;
    // The top sixteen bits of the boxed kinds; no double the reader or arithmetic gives has them.
    static constexpr quint64 firstTag = 0xFFF9;
    static constexpr quint64 nullTag = 0xFFF9;
    static constexpr quint64 textTag = 0xFFFA;
    static constexpr quint64 bytesTag = 0xFFFB;
    static constexpr quint64 nullBits = nullTag << payloadBits;

    static quint64 boxed(quint64 tag, const void* holder);
    // The whole point of the boxing: the pointer lives in the double's unused bits.
    void* holder() const {
        return reinterpret_cast<void*>(m_bits & payloadMask); // NOLINT(performance-no-int-to-ptr)
    }
    const Holder<QString>* textHolder() const {
        return static_cast<const Holder<QString>*>(holder());
    }
    bool isShared() const { return (m_bits >> payloadBits) >= textTag; }
    void retain() const {
        if (isShared())
            retainShared();
    }
    void release() {
        if (isShared())
            releaseShared();
        m_bits = nullBits;
    }
    void retainShared() const;
    void releaseShared();

    quint64 m_bits = nullBits;
};

// Plain decimal text of a number: whole numbers without a decimal point, C locale always.
QString numberText(double number);
