#include "tools/pelotrix-db/LeagueFileWriter.h"

#include "data/writer/JetWriter.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

QString writeLeagueFile(const QString& path, const std::vector<Table>& tables) {
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return QStringLiteral("no se puede escribir en %1: %2")
            .arg(target.absolutePath(), temporary.errorString());
    temporary.close();

    const QString error = writeJetFile(temporary.fileName(), tables, JetVersion::Jet4);
    if (!error.isEmpty())
        return error;
    // The temporary file is private to its owner; the database is for anyone to read.
    QFile::setPermissions(temporary.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return QStringLiteral("no se puede dar el nombre %1 al fichero escrito").arg(path);
    temporary.setAutoRemove(false);
    return QString();
}
