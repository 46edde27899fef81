// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "tools/pelotrix-db/ResultsRequest.h"

#include <QStringList>
#include <functional>
#include <vector>

// `pelotrix-db results`: reads the list of matches (and the official tables, if given),
// derives the league database and writes it, all or nothing. Problems are
// "file:line: reason"; warnings do not stop the database from being written.
class ResultsImport {
public:
    using Progress = std::function<void(const QString& message)>;

    explicit ResultsImport(ResultsRequest request);

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Reads and derives; true when there was no problem.
    bool read();
    // read(), then writes the database unless there was a problem.
    bool build();

    const std::vector<Table>& tables() const { return m_tables; }
    const QStringList& problems() const { return m_problems; }
    const QStringList& warnings() const { return m_warnings; }
    // One line: what was written (seasons, clubs, matches, rows left out).
    const QString& summary() const { return m_summary; }

private:
    ResultsRequest m_request;
    Progress m_progress;
    std::vector<Table> m_tables;
    QStringList m_problems;
    QStringList m_warnings;
    QString m_summary;
};
