#include "core/ModFicheros.h"

#include <QFileInfo>

namespace {

// Only a plain file name can be a picture: anything that could step out of the folder, or
// that a file system would not take as one name, never matches.
bool isPlainFileName(const QString& fileName) {
    return !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar()) &&
           fileName != QLatin1String(".") && fileName != QLatin1String("..");
}

int existingLength(const QString& folder, const QString& name, const QString& extension) {
    const QString path = ModFicheros::picturePath(folder, name, extension);
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.isFile() ? static_cast<int>(info.fileName().size()) : 0;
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

int ExisteBmp(const QString& folder, const QString& name) {
    return existingLength(folder, name, QStringLiteral(".bmp"));
}

int ExisteJpg(const QString& folder, const QString& name) {
    return existingLength(folder, name, QStringLiteral(".jpg"));
}

} // namespace ModFicheros
