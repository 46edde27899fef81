// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/writer/JetWriter.h"

#include "data/writer/JetFileBuilder.h"

#include <QFile>

// Builds the whole image in memory before opening the file, so tables that cannot be written leave
// an existing file untouched.
QString writeJetFile(const QString& path, const std::vector<Table>& tables, JetVersion version) {
    QByteArray image;
    const QString problem = JetFileBuilder(version).build(tables, image);
    if (!problem.isEmpty())
        return QStringLiteral("cannot write %1: %2").arg(path, problem);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
    // QFile buffers its writes, so some errors show only on the flush.
    if (file.write(image) != image.size() || !file.flush())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return QString();
}
