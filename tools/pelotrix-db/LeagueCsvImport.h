// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct CsvRecord;
struct LayoutField;
struct LayoutTable;

// Turns the six CSV files of a folder (equipos.csv, partidos.csv, temporad.csv, jugador.csv,
// jugadore.csv, tempotot.csv) into the league tables, checking every row. Each problem is
// kept as "file:line: reason"; the tables are only good when there is none.
class LeagueCsvImport {
public:
    using Progress = std::function<void(const QString& message)>;

    explicit LeagueCsvImport(QString folder);

    // Called now and then while a large file is read.
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Reads and checks all six files; true when no problem was found.
    bool read();

    // read(), then writes the database at path unless there was a problem. On a problem
    // nothing is left at path that was not there before.
    bool build(const QString& path);

    const QStringList& problems() const { return m_problems; }
    const std::vector<Table>& tables() const { return m_tables; }

private:
    void readFile(const LayoutTable& layout);
    bool readText(const QString& fileName, QString& text);
    std::vector<int> mapHeader(const QString& fileName, const LayoutTable& layout,
                               const CsvRecord& header);
    bool convertRow(const QString& where, const LayoutTable& layout,
                    const std::vector<int>& cellOfField, const CsvRecord& record,
                    std::vector<Value>& row);
    QString checkRule(const LayoutField& field, const Value& value, int line);
    QString checkMatchKey(const QString& key, int line);
    void report(const QString& where, const QString& reason);

    QString m_folder;
    Progress m_progress;
    QStringList m_problems;
    std::vector<Table> m_tables;
    QHash<int, int> m_clubKeyLines; // clave -> line in equipos.csv
    struct ClubName {
        QString name; // as written
        int line = 0;
    };
    QHash<QString, ClubName> m_clubNameLines; // nombre without case -> where it is written
    QHash<QString, int> m_matchLines;         // season, matchday and both keys as numbers -> line
};
