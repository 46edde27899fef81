// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/DatabaseFile.h"

#include "data/jet/Bytes.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <sys/mman.h>
#include <unistd.h>

namespace jet {

namespace {

constexpr int versionOffset = 0x14;
constexpr int signatureOffset = 4;
constexpr int keyOffset = 0x3E;
// The header's settings lie under a fixed RC4 keystream from 0x18 on; these are its bytes over
// the database key, which is zero unless every other page is encrypted.
constexpr std::array<uchar, 4> keyMask = {0xFB, 0x8A, 0xBC, 0x4E};
// The catalog's definition lives on page 2.
constexpr quint32 minimumPages = 3;

QString fileProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("La base de datos %1 es una carpeta, no un archivo.").arg(path);
    if (!info.exists())
        return QStringLiteral("No se encuentra la base de datos %1.").arg(path);
    if (!info.isFile())
        return QStringLiteral("La base de datos %1 no es un archivo normal.").arg(path);
    if (!info.isReadable())
        return QStringLiteral("No hay permiso para leer la base de datos %1.").arg(path);
    return QString();
}

} // namespace

QString DatabaseFile::map(const QString& path, std::unique_ptr<DatabaseFile>& file) {
    QString problem = fileProblem(path);
    if (!problem.isEmpty())
        return problem;
    auto mapped = std::make_unique<QFile>(path);
    if (!mapped->open(QIODevice::ReadOnly))
        return QStringLiteral("No se puede abrir la base de datos %1: %2.")
            .arg(path, mapped->errorString());
    const qint64 size = mapped->size();
    // An empty file cannot be mapped; its header check gives the message.
    const uchar* data = size > 0 ? mapped->map(0, size) : nullptr;
    if (size > 0 && !data)
        return QStringLiteral("No se puede abrir la base de datos %1: %2.")
            .arg(path, mapped->errorString());
    std::unique_ptr<DatabaseFile> opened(new DatabaseFile());
    opened->m_mapped = std::move(mapped);
    opened->m_data = data;
    opened->m_size = size;
    opened->m_path = path;
    problem = opened->checkHeader();
    if (problem.isEmpty())
        file = std::move(opened);
    return problem;
}

QString DatabaseFile::over(QByteArrayView bytes, const QString& path,
                           std::unique_ptr<DatabaseFile>& file) {
    std::unique_ptr<DatabaseFile> opened(new DatabaseFile());
    opened->m_data = reinterpret_cast<const uchar*>(bytes.data());
    opened->m_size = bytes.size();
    opened->m_path = path;
    QString problem = opened->checkHeader();
    if (problem.isEmpty())
        file = std::move(opened);
    return problem;
}

QString DatabaseFile::checkHeader() {
    QString notJet =
        QStringLiteral("El archivo %1 no es una base de datos de Access (Jet 3 o Jet 4).")
            .arg(m_path);
    if (m_size <= versionOffset || m_data[0] != 0)
        return notJet;
    const QByteArrayView signature(m_data + signatureOffset, 16);
    if (signature == QByteArrayView("Standard ACE DB", 16))
        return QStringLiteral("El archivo %1 es de una versión de Access más nueva (.accdb), que "
                              "este programa no lee.")
            .arg(m_path);
    const unsigned version = m_data[versionOffset];
    if (signature != QByteArrayView("Standard Jet DB", 16) || version > 1)
        return notJet;
    m_format = &Format::of(version == 1);
    const qint64 pageSize = m_format->pageSize;
    if (m_size % pageSize != 0 || m_size / pageSize < minimumPages)
        return notJet;
    m_pageCount = static_cast<quint32>(std::min<qint64>(m_size / pageSize, 0xFFFFFFFF));
    for (int i = 0; i < 4; ++i) {
        if ((m_data[keyOffset + i] ^ keyMask[i]) != 0)
            return QStringLiteral("La base de datos %1 está cifrada, y este programa no lee "
                                  "bases de datos cifradas.")
                .arg(m_path);
    }
    return QString();
}

const uchar* DatabaseFile::page(quint32 number) const {
    if (number >= m_pageCount)
        return nullptr;
    return m_data + static_cast<qint64>(number) * m_format->pageSize;
}

void DatabaseFile::release(quint32 firstPage, quint32 pageCount) const {
    if (!m_mapped || pageCount == 0 || firstPage >= m_pageCount)
        return;
    const qint64 systemPage = sysconf(_SC_PAGESIZE);
    const quint32 last = std::min(firstPage + pageCount, m_pageCount);
    // Whole system pages only, inward, so that no neighbouring page is dropped in vain. The map
    // begins on a system page, as every map does.
    const qint64 start = static_cast<qint64>(firstPage) * m_format->pageSize;
    const qint64 end = std::min<qint64>(static_cast<qint64>(last) * m_format->pageSize, m_size);
    const qint64 from = (start + systemPage - 1) / systemPage * systemPage;
    const qint64 to = end / systemPage * systemPage;
    if (from < to)
        madvise(const_cast<uchar*>(m_data) + from, static_cast<size_t>(to - from), MADV_DONTNEED);
}

QString DatabaseFile::damaged(const QString& why) const {
    return QStringLiteral("La base de datos %1 está dañada: %2.").arg(m_path, why);
}

QString DatabaseFile::unusable(const QString& why) const {
    return QStringLiteral("La base de datos %1 no sirve: %2.").arg(m_path, why);
}

} // namespace jet
