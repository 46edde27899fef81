// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

// One field value as the tables hold it: Null, a number, a text, or the bytes of a binary
// field. Null is kept apart from the empty text.
class Value {
public:
    Value() = default;
    static Value number(double number) { return Value(number); }
    static Value text(QString text) { return Value(std::move(text)); }
    static Value bytes(QByteArray bytes) { return Value(std::move(bytes)); }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNumber() const { return std::holds_alternative<double>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isBytes() const { return std::holds_alternative<QByteArray>(m_value); }

    // The number itself, or 0 for Null and for text.
    double toNumber() const;
    // Shown form: a number in plain decimal digits (C locale), a text as it is, bytes in
    // hexadecimal, Null as "".
    QString toText() const;
    // The text itself without a copy, for tight loops; empty for Null and for numbers.
    QStringView textView() const {
        const QString* text = std::get_if<QString>(&m_value);
        return text ? QStringView(*text) : QStringView();
    }
    // The bytes of a binary field; empty for anything else.
    QByteArray toBytes() const;

    bool operator==(const Value& other) const = default;

private:
    explicit Value(double number)
        : m_value(number) {}
    explicit Value(QString text)
        : m_value(std::move(text)) {}
    explicit Value(QByteArray bytes)
        : m_value(std::move(bytes)) {}

    std::variant<std::monostate, double, QString, QByteArray> m_value;
};

// Plain decimal text of a number: whole numbers without a decimal point, C locale always.
QString numberText(double number);
