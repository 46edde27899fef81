// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/jet/Format.h"
#include "data/jet/TextPool.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>

namespace jet {

// The bytes of one Jet3 or Jet4 file, checked to be one by its header, cut into pages. The
// reader's other classes ask it for pages and word their problems through it, so that every
// message names the file.
class DatabaseFile {
public:
    // Maps the file read-only; the problem if it cannot be read or is no Jet3/Jet4 file.
    static QString map(const QString& path, std::unique_ptr<DatabaseFile>& file);
    // Over bytes held by the caller; path only names the file in messages.
    static QString over(QByteArrayView bytes, const QString& path,
                        std::unique_ptr<DatabaseFile>& file);

    const Format& format() const { return *m_format; }
    int pageSize() const { return m_format->pageSize; }
    quint32 pageCount() const { return m_pageCount; }
    qint64 size() const { return m_size; }
    // The page's first byte; nullptr for a page past the end.
    const uchar* page(quint32 number) const;
    // Gives the memory of pages read back to the system, when the file is mapped: they are
    // mapped again from the system's cache if read once more. A table's data pages are read
    // once, so the file never needs to be in memory whole.
    void release(quint32 firstPage, quint32 pageCount) const;
    const QString& path() const { return m_path; }

    // "La base de datos … está dañada: <why>."
    QString damaged(const QString& why) const;
    // "La base de datos … no sirve: <why>."
    QString unusable(const QString& why) const;

    TextPool& texts() const { return m_texts; }

private:
    DatabaseFile() = default;
    QString checkHeader();

    std::unique_ptr<QFile> m_mapped;
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
    QString m_path;
    const Format* m_format = nullptr;
    quint32 m_pageCount = 0;
    mutable TextPool m_texts;
};

} // namespace jet
