// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LeagueFixture.h"

#include "core/WindowState.h"
#include "data/LeagueReader.h"
#include "data/Table.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <stdexcept>

namespace {

// Keeps a small league database in memory, as columns and rows by table name, and writes it as
// futbol.mdb into the fixture's folder on request. The constructor lays out the empty tables, the
// add methods put rows in through addRow, and the remove methods take parts of the schema away for
// tests of incomplete files. Nothing reaches the disk before write(), which open() calls before it
// reads the file back. Changes made after a write need another one to show up in the file.
Column number(const char* name, ColumnType type = ColumnType::Integer) {
    return Column{QString::fromLatin1(name), type};
}

Column text(const char* name) {
    return Column{QString::fromLatin1(name), ColumnType::Text};
}

// The width is a minimum: 7 in width 3 becomes "007" or "  7", but 1000 stays "1000" and would
// push the rest of a match key one place along.
QString padded(int number, int width, LeagueFixture::KeyPadding padding) {
    return QString::number(number).rightJustified(
        width, padding == LeagueFixture::KeyPadding::Zeros ? u'0' : u' ');
}

} // namespace

LeagueFixture::LeagueFixture() {
    const std::vector<std::pair<QString, std::vector<Column>>> tables = {
        {QStringLiteral("equipos"),
         {number("clave"), text("nombre"), text("completo"), text("estadio")}},
        {QStringLiteral("partidos"), {text("partido"), number("casa"), number("fuera")}},
        {QStringLiteral("temporad"),
         {text("temporada"), text("equipo"), number("puesto"), number("puntos"), number("gf"),
          number("gc"), text("Incidencia")}},
        {QStringLiteral("jugador"),
         {text("temp"), text("jorn"), number("equipo"), text("nombre"), number("gol")}},
        {QStringLiteral("jugadore"), {text("nombre"), text("anos"), text("equipo")}},
        // All-time totals outgrow 16 bits.
        {QStringLiteral("tempotot"),
         {number("puesto"), text("equipo"), number("puntos", ColumnType::Long),
          number("gf", ColumnType::Long), number("gc", ColumnType::Long), number("temporadas")}},
    };
    for (const auto& [name, columns] : tables) {
        // m_order decides the order in which write() hands over the tables, so each name has to be
        // both here and in m_tables.
        m_order.push_back(name);
        m_tables[name].columns = columns;
    }
}

QString LeagueFixture::folder() const {
    return m_dir.path();
}

QString LeagueFixture::path(const QString& fileName) const {
    return m_dir.filePath(fileName);
}

void LeagueFixture::addClub(Cell clave, Cell nombre, Cell completo, Cell estadio) {
    addRow(QStringLiteral("equipos"), {clave, nombre, completo, estadio});
}

void LeagueFixture::addMatch(Cell partido, Cell casa, Cell fuera) {
    addRow(QStringLiteral("partidos"), {partido, casa, fuera});
}

void LeagueFixture::addStanding(Cell temporada, Cell equipo, Cell puesto, Cell puntos, Cell gf,
                                Cell gc, Cell Incidencia) {
    addRow(QStringLiteral("temporad"), {temporada, equipo, puesto, puntos, gf, gc, Incidencia});
}

void LeagueFixture::addGoal(Cell temp, Cell jorn, Cell equipo, Cell nombre, Cell gol) {
    addRow(QStringLiteral("jugador"), {temp, jorn, equipo, nombre, gol});
}

void LeagueFixture::addSquadRow(Cell nombre, Cell anos, Cell equipo) {
    addRow(QStringLiteral("jugadore"), {nombre, anos, equipo});
}

void LeagueFixture::addAllTimeRow(Cell puesto, Cell equipo, Cell puntos, Cell gf, Cell gc,
                                  Cell temporadas) {
    addRow(QStringLiteral("tempotot"), {puesto, equipo, puntos, gf, gc, temporadas});
}

// Cells are matched to columns by position alone. Once removeField has narrowed a table, its add
// method throws, since it still passes a cell for every original column; add the rows first.
void LeagueFixture::addRow(const QString& tableName, std::initializer_list<Cell> cells) {
    FixtureTable& target = table(tableName);
    if (cells.size() != target.columns.size())
        throw std::invalid_argument("row does not fit the fixture table's columns");
    std::vector<Value> row;
    row.reserve(cells.size());
    for (const Cell& cell : cells)
        row.push_back(cell.value());
    target.rows.push_back(std::move(row));
}

void LeagueFixture::removeTable(const QString& tableName) {
    // Called only for its exception when there is no such table.
    table(tableName);
    m_tables.erase(tableName);
    // write() looks up every name in m_order, so one left behind would make it throw.
    std::erase(m_order, tableName);
}

void LeagueFixture::removeField(const QString& tableName, const QString& field) {
    FixtureTable& target = table(tableName);
    for (size_t i = 0; i < target.columns.size(); ++i) {
        // Field names are compared without regard to case, unlike the table name, which has to
        // match exactly.
        if (target.columns[i].name.compare(field, Qt::CaseInsensitive) != 0)
            continue;
        // The column and the cell at the same index of every row go together, which keeps the rows
        // as wide as the table.
        target.columns.erase(target.columns.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::vector<Value>& row : target.rows)
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    throw std::invalid_argument("the fixture table has no such field");
}

// Joins season, two-digit matchday and the two club keys, three places each: "1929", 1, 2 and 15
// give "192901002015" with zeros and "192901  2 15" with spaces. The padding choice affects the
// club keys only; the matchday has zeros either way.
QString LeagueFixture::matchKey(const QString& season, int matchday, int home, int away,
                                KeyPadding padding) {
    return season + QString::number(matchday).rightJustified(2, u'0') + padded(home, 3, padding) +
           padded(away, 3, padding);
}

// Builds the tables anew on each call and leaves the fixture as it was, so it can be changed and
// written again. Returns the writer's text, which is empty on success.
QString LeagueFixture::write(JetVersion version) const {
    std::vector<Table> tables;
    for (const QString& name : m_order) {
        const FixtureTable& source = m_tables.at(name);
        Table written(name, source.columns);
        for (const std::vector<Value>& row : source.rows)
            written.appendRow(row);
        tables.push_back(std::move(written));
    }
    const QString file = path(QStringLiteral("futbol.mdb"));
    // Clears away the file of an earlier write. The result is ignored because on the first write
    // there is nothing to remove.
    QFile::remove(file);
    return writeJetFile(file, tables, version);
}

// A failure to write or to read marks the running test as failed and gives nullptr, so the caller
// has to check before using the state, which it then owns.
std::unique_ptr<WindowState> LeagueFixture::open(JetVersion version) const {
    const QString written = write(version);
    if (!written.isEmpty()) {
        QTest::qFail(qPrintable(written), __FILE__, __LINE__);
        return nullptr;
    }
    // The state is built from what the reader finds in the file and not from the rows in memory,
    // so the data goes through both writer and reader.
    ReadResult read = readLeagueFile(path(QStringLiteral("futbol.mdb")));
    if (!read.ok()) {
        QTest::qFail(qPrintable(read.error), __FILE__, __LINE__);
        return nullptr;
    }
    return std::make_unique<WindowState>(folder(), std::move(read.database));
}

bool LeagueFixture::addPicture(const QString& fileName, QSize size, QColor colour) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The suffix names the format, as "jpg" for "crest.jpg"; without one, nullptr leaves the
    // choice to QImage. The bytes are held in a variable because save() is given a pointer into
    // them.
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    return image.save(path(fileName), format.isEmpty() ? nullptr : format.constData());
}

LeagueFixture::FixtureTable& LeagueFixture::table(const QString& name) {
    // Uses find() because operator[] would add an empty table under a mistyped name. The reference
    // points into m_tables and is no longer valid once removeTable takes that table out.
    const auto found = m_tables.find(name);
    if (found == m_tables.end())
        throw std::invalid_argument("the fixture has no such table");
    return found->second;
}
