#pragma once

#include "data/Table.h"

// mdbtools.h opens an extern "C" block before it includes glib.h, which C++ rejects unless
// glib.h came first.
#include <QString>
#include <QStringList>
#include <glib.h>
#include <mdbtools.h>

// Why the file at path cannot be a Jet3 or Jet4 database, judged from its header and size
// alone (libmdb trusts both), as a Spanish sentence naming the file; empty when it may be one.
QString jetHeaderProblem(const QString& path);

// A Jet3 or Jet4 file opened read-only through libmdb, its catalog read once (libmdb rebuilds
// the catalog on every lookup by name, leaving earlier entries dangling). Every problem comes
// back as a Spanish sentence that names the file, ready to be shown.
class JetFileReader {
public:
    JetFileReader() = default;
    ~JetFileReader();
    JetFileReader(const JetFileReader&) = delete;
    JetFileReader& operator=(const JetFileReader&) = delete;

    // Checks the header, then opens the file and reads its catalog.
    QString open(const QString& path);

    // The user table of that name, matched without regard to case; nullptr when there is none.
    MdbCatalogEntry* findTable(QStringView name) const;

    // Reads every row of the table, with each column that holds numbers or text. A column of
    // another type is left out, unless its name is in `needed`: that is an error.
    QString readTable(MdbCatalogEntry* entry, const QStringList& needed, Table& table) const;

private:
    QString usageMapProblem(const MdbTableDef* definition, const QString& tableName) const;
    QString damaged(const QString& why) const;
    QString unusable(const QString& why) const;

    QString m_path;
    qint64 m_pageCount = 0;
    MdbHandle* m_mdb = nullptr;
};
