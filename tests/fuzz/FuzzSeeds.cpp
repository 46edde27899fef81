// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/FuzzSeeds.h"

#include "tests/support/HostileLeague.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/SmallLeague.h"

#include <QDir>
#include <QFile>

namespace {

// Makes up to three league files of one Jet version in one folder: the small league's tables with
// their columns but no rows, the same tables with their rows, and a league filled with hostile
// values through a fixture. Each target path is cleared before its file is put there, and a path
// is returned when writing it, and for the hostile league moving it, reported no failure.
std::vector<Table> emptyTables(const LeagueDatabase& league) {
    std::vector<Table> empty;
    for (const Table& table : league.tables())
        empty.emplace_back(table.name(), table.columns());
    return empty;
}

} // namespace

QStringList writeFuzzSeeds(const QString& folder, JetVersion version) {
    const QString suffix =
        version == JetVersion::Jet3 ? QStringLiteral("jet3.mdb") : QStringLiteral("jet4.mdb");
    const QDir dir(folder);
    QStringList written;
    const auto write = [&](const QString& name, const std::vector<Table>& tables) {
        const QString path = dir.filePath(name + u'-' + suffix);
        QFile::remove(path);
        if (writeJetFile(path, tables, version).isEmpty())
            written.append(path);
    };
    const LeagueDatabase small = smallLeague();
    write(QStringLiteral("empty"), emptyTables(small));
    write(QStringLiteral("small"), small.tables());

    LeagueFixture hostile;
    fillHostileLeague(hostile, clubOutsideTheFolder(QStringLiteral("crest")));
    const QString hostilePath = dir.filePath(QStringLiteral("hostile-") + suffix);
    // QFile::rename does not replace an existing file, so a seed left in the folder would make the
    // move below fail.
    QFile::remove(hostilePath);
    if (hostile.write(version).isEmpty() &&
        QFile::rename(hostile.path(QStringLiteral("futbol.mdb")), hostilePath))
        written.append(hostilePath);
    return written;
}
