// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/jet/UsageMap.h"

#include "data/jet/Bytes.h"
#include "data/jet/DatabaseFile.h"
#include "data/jet/PageRows.h"
#include "data/jet/PageSet.h"

namespace jet {

namespace {

// Resolves a usage map pointer to the page numbers of a table. The map's first byte tells which of
// two layouts it has, and both end in the same bit scan. One set of seen pages spans all the
// bitmaps of a map, so a page listed twice, even in different bitmaps, makes the map invalid, as
// does a page past the file's end.
constexpr uchar dataPageType = 0x01;
constexpr uchar bitmapPageType = 0x05;
constexpr uchar inlineMap = 0;
constexpr uchar mapOfPages = 1;
constexpr int bitmapPageHeader = 4;

// Adds the pages whose bits are set, bit i standing for page first + i.
bool addBits(const DatabaseFile& file, const uchar* bits, qsizetype length, quint64 first,
             PageSet& seen, std::vector<quint32>& pages) {
    for (qsizetype i = 0; i < length; ++i) {
        if (bits[i] == 0)
            continue;
        for (int bit = 0; bit < 8; ++bit) {
            if ((bits[i] & (1 << bit)) == 0)
                continue;
            // With first 100, bit 3 of byte 2 is page 100 + 16 + 3 = 119. The sum is 64-bit so
            // that a large start page cannot wrap round to a low number.
            const quint64 page = first + static_cast<quint64>(i) * 8 + bit;
            if (page >= file.pageCount() || !seen.insert(static_cast<quint32>(page)))
                return false;
            pages.push_back(static_cast<quint32>(page));
        }
    }
    return true;
}

} // namespace

QString UsageMap::pages(const DatabaseFile& file, quint32 pointer, const QString& table,
                        std::vector<quint32>& pages) {
    QString broken =
        file.damaged(QStringLiteral("la tabla «%1» no tiene un mapa de páginas válido").arg(table));
    // A pointer of 0x1203 means page 0x12, row 3.
    const uchar* page = file.page(pointer >> 8);
    if (!page || page[0] != dataPageType)
        return broken;
    // Five bytes hold the layout byte and one page number, the least either layout needs.
    const PageRows rows(page, file.format());
    RowSlot map;
    if (!rows.row(static_cast<int>(pointer & 0xFF), map) || map.length < 5)
        return broken;

    PageSet seen(file.pageCount());
    pages.clear();
    if (map.data[0] == inlineMap) {
        if (!addBits(file, map.data + 5, map.length - 5, bytes::u32(map.data + 1), seen, pages))
            return broken;
        return QString();
    }
    if (map.data[0] != mapOfPages)
        return broken;
    const quint64 pagesPerBitmap = static_cast<quint64>(file.pageSize() - bitmapPageHeader) * 8;
    // Entry k takes bytes 1 + 4k to 4 + 4k, so a map of 9 bytes has two entries.
    for (int k = 0; 1 + 4 * k + 4 <= map.length; ++k) {
        const quint32 bitmapPage = bytes::u32(map.data + 1 + 4 * k);
        // An empty entry still uses up its k, so the bitmaps after it keep their own page ranges.
        if (bitmapPage == 0)
            continue;
        const uchar* bitmap = file.page(bitmapPage);
        if (!bitmap || bitmap[0] != bitmapPageType ||
            !addBits(file, bitmap + bitmapPageHeader, file.pageSize() - bitmapPageHeader,
                     pagesPerBitmap * k, seen, pages))
            return broken;
    }
    return QString();
}

} // namespace jet
