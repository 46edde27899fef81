// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/LeagueCsvImport.h"

#include "data/TextMatch.h"
#include "tools/pelotrix-db/CsvReader.h"
#include "tools/pelotrix-db/CsvText.h"
#include "tools/pelotrix-db/LeagueFileWriter.h"
#include "tools/pelotrix-db/LeagueLayout.h"

#include <QDir>

namespace {

// Reads one CSV per layout table, checks it and, when nothing is wrong, writes all the tables to a
// league file. build() calls read(), which sends each table through readFile; there mapHeader
// matches columns to fields, convertRow turns cells into values and checkRule applies the field's
// rule. The maps of club keys, club names and matches fill up along the way and serve the later
// checks, so the tables must be read in layout order. Problems are gathered across all files.
constexpr int progressEvery = 10000;

// Accepts only the ASCII digits 0 to 9, where QChar::isDigit would also take digits of other
// scripts. Empty text is not a number.
bool isDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Three characters that read as a club key: digits behind leading zeros or blanks.
int keySlice(QStringView slice) {
    // Only leading blanks are skipped: "  7" and "007" give 7, while "7  " and three blanks give
    // -1.
    qsizetype first = 0;
    while (first < slice.size() && slice[first] == u' ')
        ++first;
    const QStringView digits = slice.mid(first);
    return isDigits(digits) ? digits.toInt() : -1;
}

QString quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

} // namespace

LeagueCsvImport::LeagueCsvImport(QString folder)
    : m_folder(std::move(folder)) {}

bool LeagueCsvImport::read() {
    // Everything from an earlier run must go, or the same clubs and matches would be reported as
    // repeated on a second read.
    m_problems.clear();
    m_tables.clear();
    m_clubKeyLines.clear();
    m_clubNameLines.clear();
    m_matchLines.clear();
    // equipos comes first in the layout, so the other files can be checked against its clubs.
    for (const LayoutTable& layout : leagueLayout())
        readFile(layout);
    return m_problems.isEmpty();
}

// Nothing is written unless the whole folder reads without a problem. The list is therefore empty
// when writing starts, and the final test reflects the write alone.
bool LeagueCsvImport::build(const QString& path) {
    if (!read())
        return false;
    if (m_progress)
        m_progress(QStringLiteral("escribiendo %1").arg(path));
    const QString error = writeLeagueFile(path, m_tables);
    if (!error.isEmpty())
        m_problems.append(QStringLiteral("%1: %2").arg(path, error));
    return m_problems.isEmpty();
}

void LeagueCsvImport::report(const QString& where, const QString& reason) {
    m_problems.append(where + QStringLiteral(": ") + reason);
}

// Problems name the bare file, while the path opened includes the folder.
bool LeagueCsvImport::readText(const QString& fileName, QString& text) {
    const QString problem = readCsvText(QDir(m_folder).filePath(fileName), fileName, text);
    if (!problem.isEmpty())
        m_problems.append(problem);
    return problem.isEmpty();
}

// Gives for each layout field the index of its cell: a layout of a, b under a header b, a gives 1,
// 0. Unknown, repeated and missing names are all reported before it gives up.
std::vector<int> LeagueCsvImport::mapHeader(const QString& fileName, const LayoutTable& layout,
                                            const CsvRecord& header) {
    const QString where = QStringLiteral("%1:%2").arg(fileName).arg(header.line);
    std::vector<int> cellOfField(layout.fields.size(), -1);
    bool good = true;
    for (int cell = 0; cell < static_cast<int>(header.cells.size()); ++cell) {
        const QString& name = header.cells[cell].text;
        int found = -1;
        for (int f = 0; f < static_cast<int>(layout.fields.size()); ++f) {
            if (layout.fields[f].column.name.compare(name, Qt::CaseInsensitive) == 0)
                found = f;
        }
        if (found < 0) {
            report(where, QStringLiteral("campo desconocido ") + quoted(name));
            good = false;
        } else if (cellOfField[found] >= 0) {
            report(where, QStringLiteral("campo repetido ") + quoted(name));
            good = false;
        } else {
            cellOfField[found] = cell;
        }
    }
    for (size_t f = 0; f < layout.fields.size(); ++f) {
        if (cellOfField[f] < 0) {
            report(where, QStringLiteral("falta el campo ") + quoted(layout.fields[f].column.name));
            good = false;
        }
    }
    // An empty vector means the header is unusable, and readFile then reads no rows.
    return good ? cellOfField : std::vector<int>();
}

void LeagueCsvImport::readFile(const LayoutTable& layout) {
    const QString fileName = layout.name + QStringLiteral(".csv");
    Table table(layout.name, layout.columns());
    QString text;
    if (readText(fileName, text)) {
        CsvReader reader(std::move(text));
        CsvRecord record;
        std::vector<int> cellOfField;
        // Each header failure leaves cellOfField empty, which keeps the row loop below from
        // starting.
        if (!reader.next(record))
            report(fileName, QStringLiteral("está vacío: falta la cabecera"));
        else if (!reader.problem().isEmpty())
            report(QStringLiteral("%1:%2").arg(fileName).arg(record.line), reader.problem());
        else
            cellOfField = mapHeader(fileName, layout, record);

        int rows = 0;
        std::vector<Value> row;
        while (!cellOfField.empty() && reader.next(record)) {
            const QString where = QStringLiteral("%1:%2").arg(fileName).arg(record.line);
            // The cell count must equal the header's exactly, because convertRow indexes the cells
            // through cellOfField without a check of its own. A record the reader could not parse
            // gets that one problem only.
            if (!reader.problem().isEmpty())
                report(where, reader.problem());
            else if (record.cells.size() != cellOfField.size())
                report(where, QStringLiteral("tiene %1 campos y la cabecera %2")
                                  .arg(record.cells.size())
                                  .arg(cellOfField.size()));
            else if (convertRow(where, layout, cellOfField, record, row))
                table.appendRow(std::move(row));
            // Rejected rows count too, so progress follows the lines read, not the rows kept.
            if (++rows % progressEvery == 0 && m_progress)
                m_progress(QStringLiteral("%1: %2 filas").arg(fileName).arg(rows));
        }
    }
    // The table is added even when its file failed, so m_tables keeps one entry per layout table
    // in layout order.
    m_tables.push_back(std::move(table));
}

bool LeagueCsvImport::convertRow(const QString& where, const LayoutTable& layout,
                                 const std::vector<int>& cellOfField, const CsvRecord& record,
                                 std::vector<Value>& row) {
    // The caller moves the vector away after a good row, so it must get its full size back here,
    // with each field null until a cell fills it.
    row.assign(layout.fields.size(), Value());
    bool good = true;
    // Goes on after a bad field so that all the row's problems are reported together.
    for (size_t f = 0; f < layout.fields.size(); ++f) {
        const LayoutField& field = layout.fields[f];
        const CsvCell& cell = record.cells[cellOfField[f]];
        const QString& name = field.column.name;
        QString reason;
        if (cell.isNull()) {
            if (!field.nullable)
                reason = QStringLiteral("falta el valor del campo ") + quoted(name);
        } else if (isNumeric(field.column.type)) {
            bool ok = false;
            // Read as 64 bits first, so a whole number too large for the column is reported with
            // the column's range, and only text such as "3.5" is called no integer.
            const qint64 number = cell.text.toLongLong(&ok);
            if (!ok)
                reason = QStringLiteral("%1 no es un número entero (campo %2)")
                             .arg(quoted(cell.text), quoted(name));
            else if (number < columnMinimum(field.column.type) ||
                     number > columnMaximum(field.column.type))
                reason = QStringLiteral("%1 no cabe en el campo %2 (de %3 a %4)")
                             .arg(quoted(cell.text), quoted(name))
                             .arg(columnMinimum(field.column.type))
                             .arg(columnMaximum(field.column.type));
            else
                row[f] = Value::number(static_cast<double>(number));
        } else if (cell.text.size() > field.column.textLength) {
            reason = QStringLiteral("el campo %1 tiene más de %2 caracteres")
                         .arg(quoted(name))
                         .arg(field.column.textLength);
        } else if (const QString problem = storedTextProblem(cell.text); !problem.isEmpty()) {
            reason = QStringLiteral("el campo %1 ").arg(quoted(name)) + problem;
        } else {
            row[f] = Value::text(cell.text);
        }
        // A null in a nullable field skips its rule, and so does a cell that already failed.
        if (reason.isEmpty() && !row[f].isNull())
            reason = checkRule(field, row[f], record.line);
        if (!reason.isEmpty()) {
            report(where, reason);
            good = false;
        }
    }
    return good;
}

// Not a pure check: club keys, club names and match keys that pass are recorded with their line,
// so each value must come through once. They stay recorded even if another field spoils the row,
// which spares false complaints about references to that club.
QString LeagueCsvImport::checkRule(const LayoutField& field, const Value& value, int line) {
    const QString text = value.toText();
    switch (field.rule) {
    case FieldRule::None:
        return QString();
    case FieldRule::Season:
        // An empty season would be offered as an empty item; only a squad row may lack one.
        if (text.isEmpty() && !field.nullable)
            return QStringLiteral("falta la temporada (campo %1)").arg(quoted(field.column.name));
        if (text.isEmpty() || isLeagueSeason(text))
            return QString();
        return QStringLiteral("la temporada %1 no es de la liga (1929 a 1936 y 1940 a 2003)")
            .arg(quoted(text));
    case FieldRule::Matchday:
        // Both digits are required: "07" passes, "7" and "00" do not.
        if (text.size() == 2 && isDigits(text) && text != QLatin1String("00"))
            return QString();
        return QStringLiteral("la jornada %1 no son dos cifras de 01 a 99").arg(quoted(text));
    case FieldRule::MatchKey:
        return checkMatchKey(text, line);
    case FieldRule::ClubKey: {
        // A match key has three characters for each club, hence the limit of 999.
        const int key = static_cast<int>(value.toNumber());
        if (key < 0 || key > 999)
            return QStringLiteral("la clave %1 no cabe en tres cifras (de 0 a 999)").arg(key);
        if (m_clubKeyLines.contains(key))
            return QStringLiteral("la clave %1 ya está en la línea %2")
                .arg(key)
                .arg(m_clubKeyLines.value(key));
        m_clubKeyLines.insert(key, line);
        return QString();
    }
    case FieldRule::ClubKeyRef:
        // Works only because equipos has been read by now; if that file could not be read, each
        // reference is reported as well.
        if (m_clubKeyLines.contains(static_cast<int>(value.toNumber())))
            return QString();
        return QStringLiteral("no hay equipo de clave %1 en equipos.csv").arg(text);
    case FieldRule::ClubName: {
        // The program finds clubs by name without regard to case: "Alfa" and "alfa" are one.
        const QString folded = TextMatch::foldCase(text);
        if (const auto seen = m_clubNameLines.constFind(folded); seen != m_clubNameLines.cend())
            return QStringLiteral("el equipo %1 ya está en la línea %2 (sin distinguir "
                                  "mayúsculas)")
                .arg(quoted(text))
                .arg(seen->line);
        // Stored under the folded name but with the spelling as written, which the references are
        // compared with.
        m_clubNameLines.insert(folded, {text, line});
        return QString();
    }
    case FieldRule::ClubNameRef: {
        // Found without regard to case, then compared exactly: with "Alfa" in equipos.csv, "alfa"
        // is refused. An empty name passes as no club.
        const auto club = m_clubNameLines.constFind(TextMatch::foldCase(text));
        if (text.isEmpty() || (club != m_clubNameLines.cend() && club->name == text))
            return QString();
        return QStringLiteral("no hay equipo %1 en equipos.csv").arg(quoted(text));
    }
    case FieldRule::Score: {
        const double goals = value.toNumber();
        // Both ends are allowed, so 0 and maxScore itself are valid results.
        if (goals >= 0 && goals <= maxScore)
            return QString();
        return QStringLiteral("%1 goles no es un resultado (de 0 a %2, campo %3)")
            .arg(text)
            .arg(maxScore)
            .arg(quoted(field.column.name));
    }
    }
    return QString();
}

// The key is season (4), matchday (2), home club (3) and away club (3): "199501007012" is season
// 1995, matchday 01, club 7 at home to club 12. The length is tested first so that the fixed
// slices below exist.
QString LeagueCsvImport::checkMatchKey(const QString& key, int line) {
    if (key.size() != 12)
        return QStringLiteral("la clave de partido %1 no tiene 12 caracteres").arg(quoted(key));
    const QString season = key.left(4);
    if (!isLeagueSeason(season))
        return QStringLiteral("la clave de partido %1 no empieza por una temporada de la liga")
            .arg(quoted(key));
    const QStringView matchday = QStringView(key).mid(4, 2);
    if (!isDigits(matchday) || matchday == u"00")
        return QStringLiteral("los caracteres 5 y 6 de %1 no son una jornada de 01 a 99")
            .arg(quoted(key));
    const int home = keySlice(QStringView(key).mid(6, 3));
    const int away = keySlice(QStringView(key).mid(9, 3));
    // When both slices are bad only the home one is named.
    if (home < 0 || away < 0)
        return QStringLiteral("los caracteres %1 de %2 no son una clave de equipo")
            .arg(home < 0 ? QStringLiteral("7 a 9") : QStringLiteral("10 a 12"), quoted(key));
    // Both clubs must already be known from equipos, the same condition as for a plain key
    // reference.
    for (int club : {home, away}) {
        if (!m_clubKeyLines.contains(club))
            return QStringLiteral("no hay equipo de clave %1 en equipos.csv").arg(club);
    }
    if (home == away)
        return QStringLiteral("el partido %1 enfrenta al equipo %2 consigo mismo")
            .arg(quoted(key))
            .arg(home);
    // "007" and "  7" name the same club, so the same match may be written two ways.
    const QString match = QStringLiteral("%1%2 %3 %4").arg(season, matchday).arg(home).arg(away);
    if (const auto seen = m_matchLines.constFind(match); seen != m_matchLines.cend())
        return QStringLiteral("el partido %1 ya está en la línea %2").arg(quoted(key)).arg(*seen);
    // Recorded only after every test has passed, so a rejected key cannot make a later one look
    // repeated.
    m_matchLines.insert(match, line);
    return QString();
}
