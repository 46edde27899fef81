// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Value.h"

#include <cmath>

double Value::toNumber() const {
    if (const double* number = std::get_if<double>(&m_value))
        return *number;
    return 0;
}

QString Value::toText() const {
    if (const double* number = std::get_if<double>(&m_value))
        return numberText(*number);
    if (const QString* text = std::get_if<QString>(&m_value))
        return *text;
    if (const QByteArray* bytes = std::get_if<QByteArray>(&m_value))
        return QString::fromLatin1(bytes->toHex());
    return QString();
}

QByteArray Value::toBytes() const {
    if (const QByteArray* bytes = std::get_if<QByteArray>(&m_value))
        return *bytes;
    return QByteArray();
}

QString numberText(double number) {
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 17);
}
