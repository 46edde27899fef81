// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace jet {

class DatabaseFile;

// A table's map of the pages it owns: a row on some page, either a bitmap of pages from a
// start page on (inline), or a list of pages that hold such bitmaps (for large files).
class UsageMap {
public:
    // The pages the map at `pointer` (page << 8 | row) lists, each once, in page order within
    // each bitmap; the problem, naming the table, or an empty text.
    static QString pages(const DatabaseFile& file, quint32 pointer, const QString& table,
                         std::vector<quint32>& pages);
};

} // namespace jet
