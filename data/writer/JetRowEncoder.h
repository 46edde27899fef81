// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"
#include "data/writer/JetTableLayout.h"
#include "data/writer/JetWriter.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Packs one row of a table into the bytes a data page holds.
class JetRowEncoder {
public:
    JetRowEncoder(JetVersion version, const JetTableLayout& layout);

    // Returns why the values cannot be stored (naming the column), or an empty text.
    QString encode(const std::vector<Value>& values, QByteArray& row) const;

private:
    QString putFixed(const JetColumn& column, const Value& value, QByteArray& row) const;
    QString putVariable(const JetColumn& column, const Value& value, QByteArray& row) const;
    void appendVarTable(const std::vector<int>& offsets, QByteArray& row) const;
    QString appendJet3VarTable(const std::vector<int>& offsets, int tailBytes,
                               QByteArray& row) const;

    JetVersion m_version;
    const JetTableLayout& m_layout;
};
