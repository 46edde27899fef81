// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/TextCache.h"

#include <QString>
#include <vector>

namespace jet {

// Turns stored text into the pool's shared texts: Jet4's UTF-16LE, plain or in its compressed
// form (a leading FF FE, then runs of one-byte and two-byte characters, each 00 byte switching
// between them), and Jet3's Windows-1252 bytes. Decodes into one buffer it keeps, and finds the
// texts through a cache of its own.
class TextDecoder {
public:
    TextDecoder(bool jet4, TextPool& pool);

    // The shared text value; see TextCache for `pooled`.
    Value text(const uchar* bytes, qsizetype length, bool pooled = true);
    // How many distinct texts it has decoded.
    size_t distinctTexts() const { return m_texts.size(); }

private:
    void decodeCompressed(const uchar* bytes, qsizetype length);

    bool m_jet4;
    TextCache m_texts;
    std::vector<char16_t> m_buffer;
};

} // namespace jet
