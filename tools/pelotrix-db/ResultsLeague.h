// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"
#include "tools/pelotrix-db/FinalTableRow.h"
#include "tools/pelotrix-db/MatchResult.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

// What public results do not carry, given by the user.
struct ResultsOptions {
    QMap<QString, int> pointsPerWin;        // season label -> points for a win there
    std::vector<FinalTableRow> finalTables; // official tables, used for their seasons
    QString finalTablesFile;                // names that file in problems
};

// The six league tables derived from a list of first-division matches: the clubs, keyed
// 1, 2, ... in name order; the matches with their partido keys; each season's final table by
// the league's standings rule (or the official one given), "C" for the champion and "D" for
// a club missing from the next season when the list has it; the all-time table. Goal rows
// and squads stay empty.
class ResultsLeague {
public:
    // `matchesFile` names the list of matches in problems and warnings.
    explicit ResultsLeague(QString matchesFile);

    bool build(const std::vector<MatchResult>& matches, const ResultsOptions& options);

    // equipos, partidos, temporad, jugador, jugadore, tempotot.
    const std::vector<Table>& tables() const { return m_tables; }
    const QStringList& problems() const { return m_problems; }
    const QStringList& warnings() const { return m_warnings; }
    int seasonCount() const { return m_seasonCount; }
    int clubCount() const { return static_cast<int>(m_clubs.size()); }
    int matchCount() const { return m_matchCount; }

private:
    struct SeasonRow {
        QString club;
        std::optional<int> position;
        int points = 0;
        int goalsFor = 0;
        int goalsAgainst = 0;
        std::optional<QString> incidence;
    };

    bool collectClubs(const std::vector<MatchResult>& matches);
    void addSeason(const QString& season, const std::vector<const MatchResult*>& matches,
                   const ResultsOptions& options);
    std::vector<int> matchdaysOf(const std::vector<const MatchResult*>& matches) const;
    void warnIfIncomplete(const QString& season, const std::vector<const MatchResult*>& matches);
    void writeSeasonTables(const QMap<QString, QSet<QString>>& clubsOfSeason);
    QString where(int line) const;
    Table& table(const char* name);

    QString m_matchesFile;
    std::vector<Table> m_tables;
    QStringList m_problems;
    QStringList m_warnings;
    QStringList m_clubs;         // in key order: key = index + 1
    QHash<QString, int> m_keyOf; // name as written -> key
    QMap<QString, std::vector<SeasonRow>> m_seasonTables;
    int m_seasonCount = 0;
    int m_matchCount = 0;
};
