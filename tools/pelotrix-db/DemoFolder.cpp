// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DemoFolder.h"

#include "tools/pelotrix-db/DemoLeague.h"
#include "tools/pelotrix-db/DemoPictures.h"
#include "tools/pelotrix-db/LeagueFileWriter.h"

#include <QDir>

// Creates the folder, builds the whole league in memory and writes the database before the
// pictures, so a failed step returns its reason and the later ones do not run; an existing folder
// is no error.
QString writeDemoFolder(const QString& folder, int scale) {
    if (!QDir().mkpath(folder))
        return QStringLiteral("no se puede crear la carpeta %1").arg(folder);
    const DemoLeague league(scale);
    const QString path = QDir(folder).filePath(QStringLiteral("futbol.mdb"));
    const QString error = writeLeagueFile(path, league.tables());
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(path, error);
    return writeDemoPictures(league, folder);
}
