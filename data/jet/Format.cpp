// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/Format.h"

namespace jet {

namespace {

constexpr Format jet3Format = {.jet4 = false,
                               .pageSize = 2048,
                               .rowCountOffset = 8,
                               .definitionRowCount = 12,
                               .definitionMaxColumns = 21,
                               .definitionVarColumns = 23,
                               .definitionColumnCount = 25,
                               .definitionRealIndexCount = 31,
                               .definitionUsedPages = 35,
                               .definitionColumnsStart = 43,
                               .realIndexSize = 8,
                               .columnSize = 18,
                               .columnNumber = 1,
                               .columnVarIndex = 3,
                               .columnPrecision = 11,
                               .columnScale = 12,
                               .columnFlags = 13,
                               .columnFixedOffset = 14,
                               .columnLength = 16,
                               .nameLengthSize = 1,
                               .rowCountSize = 1};

constexpr Format jet4Format = {.jet4 = true,
                               .pageSize = 4096,
                               .rowCountOffset = 12,
                               .definitionRowCount = 16,
                               .definitionMaxColumns = 41,
                               .definitionVarColumns = 43,
                               .definitionColumnCount = 45,
                               .definitionRealIndexCount = 51,
                               .definitionUsedPages = 55,
                               .definitionColumnsStart = 63,
                               .realIndexSize = 12,
                               .columnSize = 25,
                               .columnNumber = 5,
                               .columnVarIndex = 7,
                               .columnPrecision = 11,
                               .columnScale = 12,
                               .columnFlags = 15,
                               .columnFixedOffset = 21,
                               .columnLength = 23,
                               .nameLengthSize = 2,
                               .rowCountSize = 2};

} // namespace

const Format& Format::of(bool jet4) {
    return jet4 ? jet4Format : jet3Format;
}

} // namespace jet
