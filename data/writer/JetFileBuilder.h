// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "data/writer/JetTableLayout.h"
#include "data/writer/JetWriter.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// Lays out a whole Jet file in memory: the header page, the usage-map pages, the catalog
// (MSysObjects, whose definition both readers expect on page 2) and, for each table, its
// definition page followed by its data pages. No indexes and no long-value pages are written.
class JetFileBuilder {
public:
    explicit JetFileBuilder(JetVersion version);

    // Returns why the tables cannot be written, or an empty text with `image` filled.
    QString build(const std::vector<Table>& tables, QByteArray& image);

private:
    struct PlannedTable {
        QString name;
        JetTableLayout layout;
        bool system = false;
        std::vector<QByteArray> rows;
        std::vector<std::vector<int>> pages; // row indices of each data page
        int definitionPage = 0;
        int firstDataPage = 0;
        quint32 usedMap = 0; // page << 8 | row of its usage maps
        quint32 freeMap = 0;
    };

    QString planUserTable(const Table& table, PlannedTable& planned) const;
    QString encodeRows(int count, const std::function<std::vector<Value>(int)>& rowValues,
                       PlannedTable& planned) const;
    QString encodeCatalog(const std::vector<PlannedTable>& tables, PlannedTable& catalog) const;
    std::vector<std::vector<int>> paginate(const std::vector<QByteArray>& rows) const;
    QString placeUsageMaps(const std::vector<PlannedTable*>& tables, int& nextPage) const;
    QByteArray usedMapRow(const PlannedTable& table) const;
    QByteArray headerPage() const;
    QString definitionPage(const PlannedTable& table, QByteArray& page) const;
    QByteArray dataPage(int definitionPage, const std::vector<QByteArray>& rows) const;
    QString appendName(const QString& name, QByteArray& out) const;

    int rowCapacity() const; // bytes a data page holds for rows and their offsets

    JetVersion m_version;
    bool m_jet4;
    int m_pageSize;
    int m_rowCountOffset;
};
