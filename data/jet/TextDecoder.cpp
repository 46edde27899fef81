// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/TextDecoder.h"

#include <array>

namespace jet {

namespace {

// Windows-1252 bytes 0x80..0x9F; the five the code page leaves undefined map to the C1
// control of the same number, as Windows itself does.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// The cache keeps a reference to the pool, so the pool must outlive the decoder.
TextDecoder::TextDecoder(bool jet4, TextPool& pool)
    : m_jet4(jet4)
    , m_texts(pool) {}

Value TextDecoder::text(const uchar* bytes, qsizetype length, bool pooled) {
    // The marker is tested first, since as plain UTF-16LE it would decode to the character U+FEFF.
    if (m_jet4 && length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        decodeCompressed(bytes + 2, length - 2);
    } else if (m_jet4) {
        // An odd last byte is dropped: 7 bytes give 3 characters.
        const qsizetype count = length / 2;
        m_buffer.resize(static_cast<size_t>(count));
        for (qsizetype i = 0; i < count; ++i)
            m_buffer[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    } else {
        m_buffer.resize(static_cast<size_t>(length));
        for (qsizetype i = 0; i < length; ++i) {
            const uchar byte = bytes[i];
            // Outside 0x80..0x9F a byte equals its Unicode number; 0x80 itself takes entry 0,
            // U+20AC.
            m_buffer[i] = byte >= 0x80 && byte < 0xA0 ? cp1252High[byte - 0x80] : byte;
        }
    }
    return m_texts.text(QStringView(m_buffer.data(), static_cast<qsizetype>(m_buffer.size())),
                        pooled);
}

// The bytes 41 00 42 01 00 43 give U+0041, then a switch, U+0142, a switch back and U+0043.
void TextDecoder::decodeCompressed(const uchar* bytes, qsizetype length) {
    m_buffer.clear();
    m_buffer.reserve(static_cast<size_t>(length));
    bool compressed = true;
    qsizetype at = 0;
    while (at < length) {
        // In a two-byte run only a character's low byte is tested here. A high byte of 00 is
        // consumed with its character, so 41 00 there is U+0041 and no switch.
        if (bytes[at] == 0) {
            compressed = !compressed;
            ++at;
        } else if (compressed) {
            m_buffer.push_back(bytes[at++]);
        } else if (at + 1 < length) {
            m_buffer.push_back(static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8));
            at += 2;
        } else {
            break; // half a character at the end
        }
    }
}

} // namespace jet
