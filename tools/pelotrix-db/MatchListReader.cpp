// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/MatchListReader.h"

#include "tools/pelotrix-db/CsvReader.h"
#include "tools/pelotrix-db/CsvText.h"
#include "tools/pelotrix-db/LeagueLayout.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Turns a CSV list of results into checked first-division matches, each with its season label. The
// header decides the layout and where each field's cell is; the rows are then read one by one
// against that mapping, and their problems are gathered rather than stopping at the first. Only
// when the whole file is without problems are other divisions and then unknown seasons taken out.
// The division filter needs the complete list, because the first division is found by comparing
// the codes met, and it relies on m_divisions running parallel to m_matches.
constexpr int progressEvery = 10000;
// The same width as the club name columns in leagueLayout(); the two have to change together.
constexpr int nameWidth = 50;
// The largest number that fits the two characters of the jorn column.
constexpr int maxMatchday = 99;
// A two-digit year from 28 on is of the 1900s, so that 1928-29 reads right; below, 2000s.
constexpr int firstTwoDigitYearOf1900s = 28;

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

// The column names of each layout, by field; empty where the layout has no such column.
const char* const seasonNames[] = {"Date",  "Season", "home", "visitor",
                                   "hgoal", "vgoal",  "tier", "round"};
// Both arrays are indexed by Field, so their order must follow that enum. An empty name is never
// found in a header, which leaves that field's index at -1.
const char* const divisionNames[] = {"Date", "", "HomeTeam", "AwayTeam", "FTHG", "FTAG", "Div", ""};

// The pattern fixes the form and the parsing checks the calendar: 1929-02-30 passes the first but
// comes out invalid.
QDate isoDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return form.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

// Takes one or two digits for day and month. "12/08/95" gives 12 August 1995 and "05/01/03" gives
// 5 January 2003; a day the month does not have gives an invalid date.
QDate dayMonthYear(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QDate();
    int year = match.captured(3).toInt();
    // The length of the text decides, not its value, so a year written with four digits is left as
    // it is.
    if (match.capturedLength(3) == 2)
        year += year >= firstTwoDigitYearOf1900s ? 1900 : 2000;
    return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

// The season a date falls in, named by the year it ends: July to June.
QString seasonOfDate(QDate date) {
    // 12 August 1995 gives "1996"; 10 February 1929 gives "1929".
    return QString::number(date.month() >= 7 ? date.year() + 1 : date.year());
}

// The number at the end of a division code: 1 in "SP1", 0 in "E0"; -1 when there is none.
int divisionNumber(const QString& code) {
    // Walks back from the end over the digits: in "SP1" it stops at 2, and mid(2) is "1". If it
    // never moves, as with "SP" or an empty code, there is no number.
    qsizetype digits = code.size();
    while (digits > 0 && code[digits - 1].isDigit())
        --digits;
    return digits == code.size() ? -1 : code.mid(digits).toInt();
}

} // namespace

// One entry here is enough to make read() return false.
void MatchListReader::report(const QString& where, const QString& reason) {
    m_problems.append(where + QStringLiteral(": ") + reason);
}

// A column the header lacks (-1) and a row too short to reach it both give an empty text, so the
// callers need only one test for a missing value.
QString MatchListReader::cell(const CsvRecord& record, Field field) const {
    const int index = m_cellOf[field];
    return index >= 0 && index < static_cast<int>(record.cells.size()) ? record.cells[index].text
                                                                       : QString();
}

bool MatchListReader::read(const QString& path, const QString& shownName) {
    // The results are emptied so that the reader can be used again; the layout and the column
    // mapping are set anew by mapHeader().
    m_fileName = shownName;
    m_matches.clear();
    m_divisions.clear();
    m_problems.clear();
    m_warnings.clear();
    m_otherDivisionRows = 0;

    QString text;
    // This text is kept as it comes, without report(), since readCsvText() was already given the
    // name to show.
    if (const QString problem = readCsvText(path, shownName, text); !problem.isEmpty()) {
        m_problems.append(problem);
        return false;
    }
    CsvReader reader(std::move(text));
    CsvRecord record;
    if (!reader.next(record)) {
        report(shownName, QStringLiteral("está vacío: falta la cabecera"));
        return false;
    }
    // next() can return true and still have a problem to tell. In the header that ends the
    // reading, because no row can be understood without the columns.
    if (!reader.problem().isEmpty()) {
        report(QStringLiteral("%1:%2").arg(shownName).arg(record.line), reader.problem());
        return false;
    }
    if (!mapHeader(record))
        return false;
    int rows = 0;
    while (reader.next(record)) {
        // A faulty record is reported and the loop goes on, so one run lists the problems of the
        // whole file.
        if (!reader.problem().isEmpty())
            report(QStringLiteral("%1:%2").arg(shownName).arg(record.line), reader.problem());
        else
            readRow(record);
        if (++rows % progressEvery == 0 && m_progress)
            m_progress(QStringLiteral("%1: %2 filas").arg(shownName).arg(rows));
    }
    // The filters below run only on a complete list; rows with problems were never added to it.
    if (!m_problems.isEmpty())
        return false;
    // The order matters. keepFirstDivision() pairs m_matches with m_divisions by index, which no
    // longer holds once matches are erased, and the season warnings should count first-division
    // matches only.
    keepFirstDivision();
    leaveOutForeignSeasons();
    // Checked again because keepFirstDivision() can report a second league.
    return m_problems.isEmpty();
}

bool MatchListReader::mapHeader(const CsvRecord& header) {
    const QString where = QStringLiteral("%1:%2").arg(m_fileName).arg(header.line);
    // Gives the first cell with this name, whatever its case, or -1. The test of *name keeps an
    // empty name from matching an unnamed column.
    const auto findCell = [&](const char* name) {
        for (int c = 0; c < static_cast<int>(header.cells.size()); ++c) {
            if (*name &&
                header.cells[c].text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    };
    // Whole cells are compared, so "HomeTeam" is not taken for "home". A header with both counts
    // as the Divisions layout.
    if (findCell("HomeTeam") >= 0)
        m_layout = Layout::Divisions;
    else if (findCell("home") >= 0)
        m_layout = Layout::Seasons;
    else {
        report(where, QStringLiteral("no es una lista de partidos: la cabecera no tiene "
                                     "«home» (Date, Season, home, visitor, hgoal, vgoal) ni "
                                     "«HomeTeam» (Div, Date, HomeTeam, AwayTeam, FTHG, FTAG)"));
        return false;
    }
    const char* const* names = m_layout == Layout::Seasons ? seasonNames : divisionNames;
    m_fieldNames.clear();
    for (int f = 0; f < FieldCount; ++f) {
        m_fieldNames.append(QString::fromLatin1(names[f]));
        m_cellOf[f] = findCell(names[f]);
    }
    // What else is needed depends on the layout: with divisions the season is worked out from the
    // date; otherwise Season is needed, and the date too when there is no round column to give the
    // matchday. The division column is optional in both.
    QList<Field> required = {Home, Away, HomeGoals, AwayGoals};
    if (m_layout == Layout::Divisions)
        required.append(Date);
    else if (m_cellOf[Round] < 0)
        required.append({Season, Date});
    else
        required.append(Season);
    // Goes through the whole list before returning, so all the missing columns are named at once.
    bool good = true;
    for (Field field : required) {
        if (m_cellOf[field] < 0) {
            report(where, QStringLiteral("falta la columna ") + quoted(m_fieldNames[field]));
            good = false;
        }
    }
    return good;
}

// Accepts 0 to maxScore. goals is overwritten even when the text is refused, so it counts only if
// this returns true.
bool MatchListReader::readScore(const QString& where, Field field, const QString& text,
                                int& goals) {
    bool ok = false;
    goals = text.toInt(&ok);
    // Empty text is tested first to get its own message, as toInt() would fail on it as well.
    // toInt() accepts "+2", hence the separate test for the sign.
    if (text.isEmpty())
        report(where,
               QStringLiteral("falta el resultado (columna %1)").arg(quoted(m_fieldNames[field])));
    else if (!ok || text.startsWith(u'+') || goals < 0 || goals > maxScore)
        report(where, QStringLiteral("%1 no es un número de goles de 0 a %2 (columna %3)")
                          .arg(quoted(text))
                          .arg(maxScore)
                          .arg(quoted(m_fieldNames[field])));
    else
        return true;
    return false;
}

// name is set only on success, and to the text as written: trimming serves just to find names made
// of blanks.
bool MatchListReader::readName(const QString& where, Field field, const QString& text,
                               QString& name) {
    const QString column = quoted(m_fieldNames[field]);
    if (text.trimmed().isEmpty())
        report(where, QStringLiteral("falta el nombre del equipo (columna %1)").arg(column));
    else if (text.size() > nameWidth)
        report(where, QStringLiteral("el nombre %1 tiene más de %2 caracteres")
                          .arg(quoted(text))
                          .arg(nameWidth));
    else if (const QString problem = storedTextProblem(text); !problem.isEmpty())
        report(where, QStringLiteral("el nombre de la columna %1 ").arg(column) + problem);
    else {
        name = text;
        return true;
    }
    return false;
}

void MatchListReader::readRow(const CsvRecord& record) {
    const bool blank = std::all_of(record.cells.begin(), record.cells.end(),
                                   [](const CsvCell& c) { return c.text.trimmed().isEmpty(); });
    if (blank)
        return; // spreadsheets leave rows of bare commas at the end
    const QString where = QStringLiteral("%1:%2").arg(m_fileName).arg(record.line);
    // In this layout the tier of a row tells at once whether it belongs, so other divisions are
    // dropped before their cells are checked and cannot cause problems. An empty tier counts as
    // the first division.
    if (m_layout == Layout::Seasons && m_cellOf[Division] >= 0) {
        const QString tier = cell(record, Division).trimmed();
        if (!tier.isEmpty() && tier != u'1') {
            ++m_otherDivisionRows;
            return;
        }
    }
    MatchResult match;
    match.line = record.line;
    bool good = readName(where, Home, cell(record, Home), match.home);
    // The call stands before "&& good" so that it runs even after a failure; the other way round,
    // the first bad cell would hide the rest.
    good = readName(where, Away, cell(record, Away), match.away) && good;
    good = readScore(where, HomeGoals, cell(record, HomeGoals), match.homeGoals) && good;
    good = readScore(where, AwayGoals, cell(record, AwayGoals), match.awayGoals) && good;
    // The names are compared only once all four cells are good, otherwise two missing names would
    // also count as a club playing itself.
    if (good && match.home.compare(match.away, Qt::CaseInsensitive) == 0) {
        report(where, QStringLiteral("el equipo %1 juega contra sí mismo").arg(quoted(match.home)));
        good = false;
    }

    const QString dateText = cell(record, Date).trimmed();
    // An empty date is let through only if the file has a round column. A date that is written
    // must be valid in either case.
    if (!dateText.isEmpty() || m_cellOf[Round] < 0) {
        match.date = m_layout == Layout::Seasons ? isoDate(dateText) : dayMonthYear(dateText);
        if (!match.date.isValid()) {
            report(where, QStringLiteral("%1 no es una fecha %2 (columna «Date»)")
                              .arg(quoted(dateText), m_layout == Layout::Seasons
                                                         ? QStringLiteral("año-mes-día")
                                                         : QStringLiteral("día/mes/año")));
            good = false;
        }
    }
    if (m_layout == Layout::Divisions) {
        if (match.date.isValid())
            match.season = seasonOfDate(match.date);
    } else {
        const QString start = cell(record, Season).trimmed();
        static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
        if (year.match(start).hasMatch()) {
            // The file gives the year the season starts and the label is the year it ends: "1928"
            // becomes "1929".
            match.season = QString::number(start.toInt() + 1);
        } else {
            report(where, QStringLiteral("%1 no es el año en que empieza la temporada (columna "
                                         "«Season»)")
                              .arg(quoted(start)));
            good = false;
        }
        // A round that is a number is the matchday; other texts ("league") give none.
        const QString round = cell(record, Round).trimmed();
        bool number = false;
        // A text such as "league" leaves number false and match.round at 0, which stands for no
        // matchday. That is why a written 0 is refused below.
        const int day = round.toInt(&number);
        if (number && (day < 1 || day > maxMatchday)) {
            report(where, QStringLiteral("la jornada %1 no es de 1 a %2 (columna «round»)")
                              .arg(quoted(round))
                              .arg(maxMatchday));
            good = false;
        } else if (number) {
            match.round = day;
        }
    }
    if (!good)
        return;
    // A match and its division are added together, so index i means the same row in both vectors.
    m_matches.push_back(std::move(match));
    if (m_layout == Layout::Divisions)
        m_divisions.push_back(cell(record, Division).trimmed());
}

// Does nothing for the Seasons layout, where m_divisions stays empty because readRow() has already
// sorted the rows by tier.
void MatchListReader::keepFirstDivision() {
    if (m_divisions.empty())
        return;
    // The first division is the lowest number the file has: SP1 before SP2, E0 before E1.
    std::vector<std::pair<QString, int>> codes; // each code with its first row, as met
    for (size_t i = 0; i < m_matches.size(); ++i) {
        const QString& code = m_divisions[i];
        if (!code.isEmpty() && std::none_of(codes.begin(), codes.end(),
                                            [&](const auto& seen) { return seen.first == code; }))
            codes.emplace_back(code, m_matches[i].line);
    }
    // With no code in any row there is nothing to choose between, and all the matches stay.
    if (codes.empty())
        return;
    // With SP2 met before SP1, first starts as SP2 and changes to SP1, as 1 is less than 2. A code
    // without a number counts as -1 and so comes before the numbered ones.
    QString first = codes.front().first;
    for (const auto& [code, line] : codes) {
        if (divisionNumber(code) < divisionNumber(first))
            first = code;
    }
    // Two different codes with the lowest number, such as SP1 and E1, mean two leagues in one
    // file. The problem points to the first row of the other code, and the list stays unfiltered
    // since read() then fails.
    for (const auto& [code, line] : codes) {
        if (code != first && divisionNumber(code) == divisionNumber(first)) {
            report(QStringLiteral("%1:%2").arg(m_fileName).arg(line),
                   QStringLiteral("la división %1 es de otra liga que %2: deje en el fichero "
                                  "una sola liga")
                       .arg(quoted(code), quoted(first)));
            return;
        }
    }
    std::vector<MatchResult> kept;
    for (size_t i = 0; i < m_matches.size(); ++i) {
        // A row without a code is kept as first division; the others are only counted, for
        // rowsOfOtherDivisions().
        if (m_divisions[i].isEmpty() || m_divisions[i] == first)
            kept.push_back(std::move(m_matches[i]));
        else
            ++m_otherDivisionRows;
    }
    m_matches = std::move(kept);
}

// Counts first and erases afterwards, which gives one warning per season instead of one per match.
// QMap keeps them in the order of the labels.
void MatchListReader::leaveOutForeignSeasons() {
    QMap<QString, int> leftOut; // season -> matches
    for (const MatchResult& match : m_matches) {
        if (!isLeagueSeason(match.season))
            ++leftOut[match.season];
    }
    for (auto it = leftOut.cbegin(); it != leftOut.cend(); ++it) {
        // The label is the closing year: "1938" is shown as 1937-38, and "2000" as 1999-00 thanks
        // to the padding to two digits.
        const int end = it.key().toInt();
        m_warnings.append(QStringLiteral("%1: aviso: la temporada %2-%3 («%4») no es de las que "
                                         "ofrece el programa (1929 a 1936 y 1940 a 2003): se "
                                         "deja fuera (partidos: %5)")
                              .arg(m_fileName)
                              .arg(end - 1)
                              .arg(end % 100, 2, 10, QLatin1Char('0'))
                              .arg(it.key())
                              .arg(it.value()));
    }
    // This can leave no matches at all while read() still returns true; the caller has to look at
    // matches() for that.
    std::erase_if(m_matches, [](const MatchResult& m) { return !isLeagueSeason(m.season); });
}
