// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ModFicheros.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Only a plain file name can be a picture: anything that could step out of the folder, or
// that a file system would not take as one name, never matches.
bool isPlainFileName(const QString& fileName) {
    return !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar()) &&
           fileName != QLatin1String(".") && fileName != QLatin1String("..");
}

// The one file of the folder named so without regard to case; empty when none or several.
QString onlyFileIgnoringCase(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    QString found;
    // Only the folder's own entries: a name from the listing holds no separator.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return QString();
        found = entry;
    }
    return found.isEmpty() ? QString() : folder + u'/' + found;
}

int existingLength(const QString& folder, const QString& name, const QString& extension) {
    QString path = ModFicheros::findPicture(folder, name, extension);
    return path.isEmpty() ? 0 : static_cast<int>(QFileInfo(path).fileName().size());
}

} // namespace

namespace ModFicheros {

QString picturePath(const QString& folder, const QString& name, const QString& extension) {
    // The name alone must be a plain file name too, so "." and ".." are refused before
    // the extension makes them look harmless.
    const QString fileName = name + extension;
    if (!isPlainFileName(name) || !isPlainFileName(fileName))
        return QString();
    return folder + u'/' + fileName;
}

QString findPicture(const QString& folder, const QString& name, const QString& extension) {
    QString path = picturePath(folder, name, extension);
    if (path.isEmpty())
        return QString();
    if (QFileInfo(path).isFile())
        return path;
    const QString other = onlyFileIgnoringCase(folder, name + extension);
    return !other.isEmpty() && QFileInfo(other).isFile() ? other : QString();
}

int ExisteBmp(const QString& folder, const QString& name) {
    return existingLength(folder, name, QStringLiteral(".bmp"));
}

int ExisteJpg(const QString& folder, const QString& name) {
    return existingLength(folder, name, QStringLiteral(".jpg"));
}

} // namespace ModFicheros
