// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"
#include "data/writer/JetWriter.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class WindowState;

// One field value as a test writes it: a number, a text, or Null (`Value()` or `nullptr`).
class Cell {
public:
    Cell(std::nullptr_t) {}
    Cell(int number)
        : m_value(Value::number(number)) {}
    Cell(double number)
        : m_value(Value::number(number)) {}
    Cell(const char* text)
        : m_value(Value::text(QString::fromUtf8(text))) {}
    Cell(const QString& text)
        : m_value(Value::text(text)) {}
    Cell(Value value)
        : m_value(std::move(value)) {}

    const Value& value() const { return m_value; }

private:
    Value m_value;
};

// A small league database for tests: the six tables with the league's columns (numbers as
// Integer or Long, texts as Text), filled by the test, written as `futbol.mdb` into a
// temporary folder, together with picture files. Every table starts empty.
class LeagueFixture {
public:
    LeagueFixture();

    // The temporary folder: the program's folder for the window under test.
    QString folder() const;
    // A file in the folder.
    QString path(const QString& fileName) const;

    // One row each, fields in the order of the table's columns.
    void addClub(Cell clave, Cell nombre, Cell completo = nullptr, Cell estadio = nullptr);
    void addMatch(Cell partido, Cell casa, Cell fuera);
    void addStanding(Cell temporada, Cell equipo, Cell puesto, Cell puntos, Cell gf, Cell gc,
                     Cell Incidencia = nullptr);
    void addGoal(Cell temp, Cell jorn, Cell equipo, Cell nombre, Cell gol);
    void addSquadRow(Cell nombre, Cell anos, Cell equipo);
    void addAllTimeRow(Cell puesto, Cell equipo, Cell puntos, Cell gf, Cell gc, Cell temporadas);
    // Any row of any table, as many cells as it has columns.
    void addRow(const QString& table, std::initializer_list<Cell> cells);

    // Leaves a table or a field out of the file, for the start-up failures.
    void removeTable(const QString& table);
    void removeField(const QString& table, const QString& field);

    enum class KeyPadding { Zeros, Blanks };
    // The 12-character `partido` key: season, two-digit matchday, three-digit home and away
    // keys, filled with leading zeros ("192901003012") or leading blanks ("192901  3 12").
    static QString matchKey(const QString& season, int matchday, int home, int away,
                            KeyPadding padding = KeyPadding::Zeros);

    // Writes futbol.mdb into the folder, replacing an earlier one; the writer's reason when
    // it failed, else empty.
    QString write(JetVersion version = JetVersion::Jet4) const;

    // Writes the file and reads it back as the window would: the tables with their seven
    // record sets. Fails the test (and returns nullptr) when either step fails.
    std::unique_ptr<WindowState> open(JetVersion version = JetVersion::Jet4) const;

    // A picture file of the given pixel size in the folder; the format follows the file
    // name's extension (".bmp", ".jpg", ...). False when it could not be written.
    bool addPicture(const QString& fileName, QSize size = QSize(16, 16),
                    QColor colour = QColor(Qt::darkGreen)) const;

private:
    struct FixtureTable {
        std::vector<Column> columns;
        std::vector<std::vector<Value>> rows;
    };

    FixtureTable& table(const QString& name);

    QTemporaryDir m_dir;
    std::vector<QString> m_order; // table names in the order they are written
    std::map<QString, FixtureTable> m_tables;
};
