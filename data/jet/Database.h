// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/TableContents.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>

namespace jet {

struct CatalogEntry;
struct TableDefinition;

// A Jet3 or Jet4 database, read-only, over a memory map of its file or over bytes held by
// the caller. Every offset and length met is checked against its page and the file, every
// chain of pages is followed once, and a table must give the rows its definition declares:
// a damaged file is an error naming the file and what is wrong, never a crash, a hang or
// wrong values. Errors are Spanish sentences ready to be shown; an empty text means success.
// Texts are decoded once each per database: equal texts in any table share one QString.
class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Maps the file at path; the problem if it is missing, unreadable or no Jet3/Jet4 file.
    QString open(const QString& path);
    // Reads bytes that must outlive this database; path only names the file in messages.
    QString open(QByteArrayView bytes, const QString& path);

    bool isOpen() const;
    bool isJet4() const;

    // The user tables (no system tables), in the catalog's order.
    QStringList tableNames() const;

    // Reads every row and every column of the user table of that name, matched without regard
    // to case. A column of a type the reader does not know is an error.
    QString readTable(QStringView name, TableContents& contents) const;

    // Reads a table as the league uses it: columns of numbers (Boolean, Byte, Integer, Long,
    // Single, Double, Currency, Numeric) and texts (Text, Memo), typed as the model types them
    // (Boolean as Byte; Single, Currency and Numeric as Double). A column of any other type is
    // left out, unless it is in `needed` (without regard to case): that is an error. A missing
    // table is "La base de datos … no sirve: falta la tabla «…».".
    QString readLeagueTable(QStringView name, const QStringList& needed, Table& table) const;

private:
    struct Open; // the file and its catalog
    QString start(QString problem);
    // The open file's user table of that name and its definition, or the reason there is none.
    QString definitionOf(QStringView name, const CatalogEntry*& entry,
                         TableDefinition& definition) const;

    std::unique_ptr<Open> m_open;
};

} // namespace jet
