// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// Jet's column type codes, as far as the writer uses them.
enum class JetType : unsigned char {
    Byte = 2,
    Integer = 3,
    Long = 4,
    Double = 7,
    Text = 10,
    Ole = 11
};

struct JetColumn {
    QString name;
    JetType type = JetType::Text;
    int textLength = 0;  // characters, Text only
    int number = 0;      // position in the table, also the row's null-mask bit
    int varIndex = -1;   // place in the row's variable-length area; -1 for fixed columns
    int fixedOffset = 0; // place in the row's fixed area
    int fixedSize = 0;   // bytes in the fixed area

    bool isFixed() const { return varIndex < 0; }
};

// Where each column of a table sits in a row: fixed-size columns first in the fixed area,
// the others in the variable area, each in column order.
struct JetTableLayout {
    struct Spec {
        QString name;
        JetType type;
        int textLength = 0;
    };

    JetTableLayout() = default;
    explicit JetTableLayout(const std::vector<Spec>& specs);

    std::vector<JetColumn> columns;
    int fixedLength = 0;
    int varCount = 0;
};
