// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/LeagueFileWriter.h"

#include "data/writer/JetFileBuilder.h"
#include "tools/pelotrix-db/TemporaryFileCleanup.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reason of a failed system call in Spanish; the system's own text for the rare ones.
QString systemReason(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("no queda espacio en el disco");
    case EDQUOT:
        return QStringLiteral("se ha agotado la cuota de disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir en la carpeta");
    case EROFS:
        return QStringLiteral("la carpeta está en un sistema de ficheros de solo lectura");
    case ENOENT:
        return QStringLiteral("la carpeta no existe");
    case ENOTDIR:
        return QStringLiteral("una parte de la ruta no es una carpeta");
    case EFBIG:
        return QStringLiteral("el fichero pasa del tamaño máximo permitido");
    case EIO:
        return QStringLiteral("error de entrada/salida del disco");
    case ENAMETOOLONG:
        return QStringLiteral("la ruta es demasiado larga");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Each phrase carries its article, because writeLeagueFile() sets it after "es". The mode must
// come from lstat(): stat() follows links, so the symbolic link case could not come up.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("una carpeta");
    if (S_ISFIFO(mode))
        return QStringLiteral("una FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un dispositivo");
    if (S_ISLNK(mode))
        return QStringLiteral("un enlace simbólico");
    if (S_ISSOCK(mode))
        return QStringLiteral("un socket");
    return QStringLiteral("algo que no es un fichero normal");
}

// write() may take fewer bytes than it is offered, so this goes on from where the last call
// stopped: with 10 bytes left and 4 taken, data moves on by 4 and left falls to 6. On false, errno
// holds the reason for the caller to report.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        // A signal came before any byte was taken, so the same bytes are offered again.
        if (written < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so EIO stands in for it; going on instead could loop for
        // ever.
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

QString writeLeagueFile(const QString& path, const std::vector<Table>& tables) {
    const QFileInfo target(path);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    // Renaming over a FIFO, a device or a link would replace it with a file: refuse instead.
    struct stat existing {};
    // When lstat() fails, usually because nothing has this name yet, the code goes on; a missing
    // folder then shows up at mkstemp().
    if (::lstat(targetName.constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return QStringLiteral("es %1; solo se escribe en un fichero normal o con un nombre nuevo")
            .arg(kindOf(existing.st_mode));

    // The whole file is composed in memory first, so tables that cannot be built fail before
    // anything is created on disk.
    QByteArray image;
    const QString problem = JetFileBuilder(JetVersion::Jet4).build(tables, image);
    if (!problem.isEmpty())
        return QStringLiteral("no se puede componer la base de datos: ") + problem;

    // The temporary file sits in the target's own folder because rename() does not work across
    // file systems. For /datos/liga.mdb the template is /datos/.liga.mdb.XXXXXX, and mkstemp()
    // writes the real name over the X's in this same array.
    QByteArray temporaryName = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                                 target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporaryName.data());
    if (fd < 0)
        return QStringLiteral("no se puede escribir: ") + systemReason(errno);
    const TemporaryFileCleanup cleanup(temporaryName);
    // The error comes in as an argument, read before close() and unlink() can change errno.
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporaryName.constData());
        return QStringLiteral("no se puede escribir: ") + systemReason(error);
    };
    // The bytes must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!writeAll(fd, image) || ::fsync(fd) != 0)
        return fail(errno);
    // mkstemp makes the file private to its owner; the database is for anyone to read.
    if (::fchmod(fd, 0644) != 0)
        return fail(errno);
    // close() can still report a delayed write error. The descriptor must not be closed twice, so
    // this branch does not go through fail().
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return QStringLiteral("no se puede escribir: ") + systemReason(error);
    }
    // rename() swaps the name in one step: whoever opens the path gets either the old file or the
    // complete new one.
    if (std::rename(temporaryName.constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return QStringLiteral("no se puede dar este nombre al fichero escrito: ") +
               systemReason(error);
    }
    return QString();
}
