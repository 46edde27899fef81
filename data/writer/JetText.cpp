// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/writer/JetText.h"

#include <array>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int cp1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < static_cast<int>(cp1252High.size()); ++i) {
        if (cp1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

QString describe(char16_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString appendJetText(const QString& text, JetVersion version, QByteArray& out) {
    QByteArray bytes;
    bytes.reserve(text.size() * (version == JetVersion::Jet4 ? 2 : 1));
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // libmdb hands texts on as C strings, so a NUL would cut them short.
        if (c == 0)
            return QStringLiteral("text holds a NUL character");
        if (version == JetVersion::Jet4) {
            // libmdb converts from UCS-2, which has no surrogates.
            if (qc.isSurrogate())
                return QStringLiteral("text holds a character outside the Basic Multilingual "
                                      "Plane, which libmdb cannot read from Jet4");
            bytes.append(static_cast<char>(c & 0xFF));
            bytes.append(static_cast<char>(c >> 8));
        } else {
            const int byte = cp1252Byte(c);
            if (byte < 0)
                return QStringLiteral("text holds %1, which Windows-1252 (Jet3) cannot hold")
                    .arg(describe(c));
            bytes.append(static_cast<char>(byte));
        }
    }
    // Both readers take a leading FF FE in a Jet4 text as the mark of compressed Unicode.
    if (version == JetVersion::Jet4 && bytes.startsWith("\xFF\xFE"))
        return QStringLiteral("text begins with U+FEFF, which the readers take for a "
                              "compression mark");
    out.append(bytes);
    return QString();
}
