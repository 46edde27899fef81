// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"

#include <QByteArrayView>
#include <QString>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace jet {
class Database;
}

// League tables being read, each on a thread of its own and straight into its final place,
// so that a table can be used as soon as it is read, while the others still are.
class LeagueReading {
public:
    explicit LeagueReading(const QString& path, std::span<const TableSpec> tables = leagueSchema());
    // Over the bytes of a whole file; path only names it in messages.
    LeagueReading(QByteArrayView bytes, const QString& path,
                  std::span<const TableSpec> tables = leagueSchema());
    LeagueReading(const LeagueReading&) = delete;
    LeagueReading& operator=(const LeagueReading&) = delete;
    ~LeagueReading(); // waits for the tables still being read

    // Waits for the table named: nullptr when it could not be read, or lacks a field or holds
    // one with the wrong kind of value; finish() then tells why.
    const Table* table(QStringView name) const;

    // Waits for every table: the tables, or the first problem met in the order given. The
    // tables keep their places; no table is to be asked for after this.
    ReadResult finish();

private:
    struct Read {
        QString problem;     // of the reading
        bool usable = false; // read, with every field of its spec in the right kind
    };
    void start(QString opened);

    std::unique_ptr<jet::Database> m_file;
    std::span<const TableSpec> m_specs;
    QString m_opened; // the file's own problem, if any
    std::vector<Table> m_tables;
    std::vector<std::shared_future<Read>> m_reads;
};
