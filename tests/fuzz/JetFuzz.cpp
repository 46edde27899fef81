// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer entry: every input is read every way there is (scripts/fuzz runs it).

#include "tests/fuzz/ReadEveryWay.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readEveryWay(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
