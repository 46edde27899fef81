// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/pelotrix-db/MatchResult.h"

#include <QStringList>
#include <functional>
#include <vector>

struct CsvRecord;

// Reads a list of first-division matches, one a row, in either of the two layouts of the
// open results data sets, told apart by the header:
//   Date (yyyy-mm-dd), Season (the year it starts), home, visitor, hgoal, vgoal, and where
//   present tier (the division) and round (the matchday);
//   Div, Date (day/month/year, the year of two or four digits), HomeTeam, AwayTeam, FTHG, FTAG;
//   the season runs from July to June.
// Other columns are ignored. Rows of another division than the first are left out, and so
// are seasons the league does not have (with a warning). A row that cannot be read is a
// problem "file:line: reason"; the matches are only good when there is none.
class MatchListReader {
public:
    using Progress = std::function<void(const QString& message)>;

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // `shownName` names the file in problems and warnings.
    bool read(const QString& path, const QString& shownName);

    const std::vector<MatchResult>& matches() const { return m_matches; }
    const QStringList& problems() const { return m_problems; }
    const QStringList& warnings() const { return m_warnings; }
    int rowsOfOtherDivisions() const { return m_otherDivisionRows; }

private:
    enum class Layout { Seasons, Divisions };
    enum Field { Date, Season, Home, Away, HomeGoals, AwayGoals, Division, Round, FieldCount };

    bool mapHeader(const CsvRecord& header);
    void readRow(const CsvRecord& record);
    bool readScore(const QString& where, Field field, const QString& text, int& goals);
    bool readName(const QString& where, Field field, const QString& text, QString& name);
    void keepFirstDivision();
    void leaveOutForeignSeasons();
    void report(const QString& where, const QString& reason);
    QString cell(const CsvRecord& record, Field field) const;

    Progress m_progress;
    QString m_fileName;
    Layout m_layout = Layout::Seasons;
    int m_cellOf[FieldCount] = {};
    QStringList m_fieldNames;
    std::vector<MatchResult> m_matches;
    std::vector<QString> m_divisions; // Div of each match, for the layout that has it
    QStringList m_problems;
    QStringList m_warnings;
    int m_otherDivisionRows = 0;
};
