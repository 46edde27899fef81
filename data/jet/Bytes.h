// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtEndian>
#include <cstring>

// Little-endian fields read from a page. Callers check the bounds first.
namespace jet::bytes {

// Reads fixed-width little-endian numbers from any byte address, aligned or not, with the same
// result on hosts of either byte order.
inline unsigned u8(const uchar* at) {
    return *at;
}

inline unsigned u16(const uchar* at) {
    return qFromLittleEndian<quint16>(at);
}

inline quint32 u32(const uchar* at) {
    return qFromLittleEndian<quint32>(at);
}

inline qint16 i16(const uchar* at) {
    // The bytes FE FF give -2 here, where u16 gives 65534.
    return qFromLittleEndian<qint16>(at);
}

inline qint32 i32(const uchar* at) {
    return qFromLittleEndian<qint32>(at);
}

inline qint64 i64(const uchar* at) {
    return qFromLittleEndian<qint64>(at);
}

inline float f32(const uchar* at) {
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value;
    // Copying the bits avoids reading an integer through a float pointer, which is undefined
    // behaviour.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double f64(const uchar* at) {
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace jet::bytes
