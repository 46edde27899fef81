// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/writer/JetFileBuilder.h"

#include "data/writer/JetRowEncoder.h"
#include "data/writer/JetText.h"

#include <QStringList>
#include <QtEndian>
#include <array>
#include <cstring>
#include <map>
#include <utility>

namespace {

// Row numbers in page-and-row pointers are one byte.
constexpr int maxRowsPerPage = 255;
// Compared with QString sizes, so it counts UTF-16 units. The catalog's Name column takes 128, so
// a name that passes this limit fits there as well.
constexpr int maxNameLength = 64;
// Jet3 rows store their column count in one byte. Wide tables usually meet the one-page limit in
// definitionPage first.
constexpr int maxColumns = 255;
constexpr int catalogDefinitionPage = 2;
// The Id of the catalog's "Tables" row and the ParentId of the rows listed under it, so both uses
// must keep the same value.
constexpr qint32 tablesContainerId = 0x0F000001;
// Written as a subtraction because 2147483648 does not fit a 32-bit int before it is negated.
constexpr qint32 systemObjectFlags = -2147483647 - 1; // 0x80000000
constexpr int languageEnglishUS = 1033;
constexpr int codePageWestern = 1252;

// Overwrites two bytes that must already exist at that offset, and keeps only the low 16 bits of
// the value.
void putU16(QByteArray& bytes, int at, int value) {
    qToLittleEndian(static_cast<quint16>(value), bytes.data() + at);
}

void putU32(QByteArray& bytes, int at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// Grows the array first, because putU16 only writes into bytes that are already there.
void appendU16(QByteArray& bytes, int value) {
    bytes.append(2, '\0');
    putU16(bytes, static_cast<int>(bytes.size()) - 2, value);
}

void appendU32(QByteArray& bytes, quint32 value) {
    bytes.append(4, '\0');
    putU32(bytes, static_cast<int>(bytes.size()) - 4, value);
}

// The header's settings are hidden under a fixed RC4 keystream; a zero database key under
// the mask tells the readers that the other pages are stored plainly.
void maskHeader(char* data, int size) {
    const std::array<unsigned char, 4> key = {0xC7, 0xDA, 0x39, 0x6B};
    std::array<unsigned char, 256> s;
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    // Key schedule: the four key bytes are reused in turn to shuffle the 256 entries, and the mask
    // with 0xFF keeps the index inside the table.
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    // The keystream starts afresh on each call, so the whole range must be masked in one call that
    // begins at its first byte. XOR is its own inverse: the same call on masked bytes gives back
    // the plain ones.
    for (int n = 0, i = 0, j = 0; n < size; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] = static_cast<char>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
    }
}

JetType jetType(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return JetType::Byte;
    case ColumnType::Integer:
        return JetType::Integer;
    case ColumnType::Long:
        return JetType::Long;
    case ColumnType::Double:
        return JetType::Double;
    case ColumnType::Text:
    case ColumnType::Bytes: // refused before it comes here
        break;
    }
    return JetType::Text;
}

// Returns the reason a table or column name is refused, or an empty text when it is accepted.
// Characters that the format cannot hold are found later, by appendJetText.
QString nameProblem(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("a name is empty");
    if (name.size() > maxNameLength)
        return QStringLiteral("\"%1\" is longer than %2 characters").arg(name).arg(maxNameLength);
    return QString();
}

} // namespace

// The page size and the row-count offset are chosen from m_jet4, so that member must stay declared
// before them in the class.
JetFileBuilder::JetFileBuilder(JetVersion version)
    : m_version(version)
    , m_jet4(version == JetVersion::Jet4)
    , m_pageSize(m_jet4 ? 4096 : 2048)
    , m_rowCountOffset(m_jet4 ? 12 : 8) {}

// Takes off the page header and the two-byte row count: 4096 - 12 - 2 = 4082 bytes in Jet4, 2048 -
// 8 - 2 = 2038 in Jet3. Each row costs its own size plus two bytes for its offset.
int JetFileBuilder::rowCapacity() const {
    return m_pageSize - m_rowCountOffset - 2;
}

// Plans and encodes the tables, assigns page numbers, then writes the pages into the image. The
// image may be used only when the returned text is empty, since a definition that is too long is
// found after filling has begun.
QString JetFileBuilder::build(const std::vector<Table>& tables, QByteArray& image) {
    // Sized once and never grown, because pointers to its elements are kept below.
    std::vector<PlannedTable> planned(tables.size());
    // Starting with the catalog's own name keeps a user table from taking it, in any letter case.
    QStringList names = {QStringLiteral("MSysObjects")};
    for (size_t i = 0; i < tables.size(); ++i) {
        if (names.contains(tables[i].name(), Qt::CaseInsensitive))
            return QStringLiteral("two tables are named \"%1\"").arg(tables[i].name());
        names.append(tables[i].name());
        QString problem = planUserTable(tables[i], planned[i]);
        if (!problem.isEmpty())
            return QStringLiteral("table \"%1\": %2").arg(tables[i].name(), problem);
    }

    // The catalog's rows hold the page numbers of the tables, which depend on how many pages
    // the catalog and the usage maps take; its row sizes do not, so a first pass with any
    // numbers gives the page counts.
    PlannedTable catalog;
    // The definition pages are still 0 here. Id is a four-byte Long whatever its value, so the
    // second pass gives rows of the same length.
    QString problem = encodeCatalog(planned, catalog);
    if (!problem.isEmpty())
        return problem;
    // The catalog comes first, and this order fixes both the map rows and the order in which pages
    // are written.
    std::vector<PlannedTable*> all = {&catalog};
    for (PlannedTable& table : planned)
        all.push_back(&table);
    for (PlannedTable* table : all)
        table->pages = paginate(table->rows);

    // Pages 0, 1 and 2 are the header, the first map page and the catalog's definition, so page 3
    // is the first one to hand out.
    int nextPage = catalogDefinitionPage + 1;
    // Needs the page counts from paginate but not the page numbers, since a map's size depends
    // only on how many pages it lists. It must run before those numbers are given out because it
    // may take pages itself.
    problem = placeUsageMaps(all, nextPage);
    if (!problem.isEmpty())
        return problem;
    catalog.definitionPage = catalogDefinitionPage;
    catalog.firstDataPage = nextPage;
    nextPage += static_cast<int>(catalog.pages.size());
    // With one small table of one data page, the catalog's data is on page 3, the table's
    // definition on 4 and its data on 5, so nextPage ends at 6. A table without rows takes its
    // definition page only.
    for (PlannedTable& table : planned) {
        table.definitionPage = nextPage;
        table.firstDataPage = nextPage + 1;
        nextPage += 1 + static_cast<int>(table.pages.size());
    }
    // Replaces the rows, now with the real page numbers, but leaves the catalog's pages and map
    // pointers alone. The row indices in pages stay valid because the count and sizes of the rows
    // have not changed.
    problem = encodeCatalog(planned, catalog);
    if (!problem.isEmpty())
        return problem;

    // The cast makes the product a qsizetype, so a large file does not overflow int.
    image = QByteArray(static_cast<qsizetype>(nextPage) * m_pageSize, '\0');
    // Copies one full page to its place; the page builders return exactly m_pageSize bytes.
    const auto put = [&](int number, const QByteArray& page) {
        std::memcpy(image.data() + static_cast<qsizetype>(number) * m_pageSize, page.constData(),
                    page.size());
    };
    put(0, headerPage());

    // The maps were given their places in this same order, so appending them again puts each
    // at the row its pointer names.
    const QByteArray freeMap(6, '\0'); // an inline map that marks no page
    // Groups the maps by the page number in the upper bits of their pointers. By now firstDataPage
    // is set, so usedMapRow gives the final bytes.
    std::map<int, std::vector<QByteArray>> mapRows;
    for (const PlannedTable* table : all) {
        mapRows[table->usedMap >> 8].push_back(usedMapRow(*table));
        mapRows[table->freeMap >> 8].push_back(freeMap);
    }
    // Map pages have the layout of data pages, but belong to no table and so name 0 as their
    // definition page.
    for (const auto& [page, rows] : mapRows)
        put(page, dataPage(0, rows));

    for (const PlannedTable* table : all) {
        QByteArray definition;
        problem = definitionPage(*table, definition);
        if (!problem.isEmpty())
            return QStringLiteral("table \"%1\": %2").arg(table->name, problem);
        put(table->definitionPage, definition);
        // A table's data pages are consecutive, which is what lets its used map be a start page
        // and a run of bits.
        for (size_t k = 0; k < table->pages.size(); ++k) {
            std::vector<QByteArray> rows;
            for (const int row : table->pages[k])
                rows.push_back(table->rows[row]);
            put(table->firstDataPage + static_cast<int>(k), dataPage(table->definitionPage, rows));
        }
    }
    return QString();
}

// Checks the table, then fills in its name, layout and encoded rows. Page numbers and map pointers
// are left for build.
QString JetFileBuilder::planUserTable(const Table& table, PlannedTable& planned) const {
    QString problem = nameProblem(table.name());
    if (!problem.isEmpty())
        return problem;
    if (table.columnCount() < 1 || table.columnCount() > maxColumns)
        return QStringLiteral("a table needs 1 to %1 columns").arg(maxColumns);
    std::vector<JetTableLayout::Spec> specs;
    QStringList columnNames;
    for (const Column& column : table.columns()) {
        problem = nameProblem(column.name);
        if (!problem.isEmpty())
            return problem;
        if (columnNames.contains(column.name, Qt::CaseInsensitive))
            return QStringLiteral("two columns are named \"%1\"").arg(column.name);
        columnNames.append(column.name);
        // Must come before jetType is called, which would turn this type into Text.
        if (column.type == ColumnType::Bytes)
            return QStringLiteral("column \"%1\" holds bytes, which the writer cannot store")
                .arg(column.name);
        if (column.type == ColumnType::Text && (column.textLength < 1 || column.textLength > 255))
            return QStringLiteral("text column \"%1\" must hold 1 to 255 characters")
                .arg(column.name);
        specs.push_back({column.name, jetType(column.type), column.textLength});
    }
    planned.name = table.name();
    planned.layout = JetTableLayout(specs);
    // Values are gathered in column order, because the encoder picks them by column.number and the
    // layout numbers the columns in the order of specs.
    const auto rowValues = [&table](int row) {
        std::vector<Value> values(table.columnCount());
        for (int c = 0; c < table.columnCount(); ++c)
            values[c] = table.at(row, c);
        return values;
    };
    // The layout must be set by now, since encodeRows encodes against planned.layout.
    return encodeRows(table.rowCount(), rowValues, planned);
}

// Fetches one row of values at a time through the callback and stores its bytes in planned.rows.
// Stops at the first row that fails and reports it counting from 1.
QString JetFileBuilder::encodeRows(int count,
                                   const std::function<std::vector<Value>(int)>& rowValues,
                                   PlannedTable& planned) const {
    const JetRowEncoder encoder(m_version, planned.layout);
    planned.rows.assign(count, QByteArray());
    for (int i = 0; i < count; ++i) {
        QString problem = encoder.encode(rowValues(i), planned.rows[i]);
        if (!problem.isEmpty())
            return QStringLiteral("row %1: %2").arg(i + 1).arg(problem);
        // No row is split across pages, so each must fit an empty page with its offset: at most
        // 4080 bytes in Jet4 and 2036 in Jet3. paginate relies on this.
        if (planned.rows[i].size() + 2 > rowCapacity())
            return QStringLiteral("row %1 takes %2 bytes, more than a page holds")
                .arg(i + 1)
                .arg(planned.rows[i].size());
    }
    return QString();
}

// Called twice by build, so it sets the name, layout and rows from scratch and must not touch the
// page or map fields.
QString JetFileBuilder::encodeCatalog(const std::vector<PlannedTable>& tables,
                                      PlannedTable& catalog) const {
    catalog.name = QStringLiteral("MSysObjects");
    catalog.system = true;
    // libmdb needs LvProp as well as the four columns mdb-reader reads.
    catalog.layout = JetTableLayout({{QStringLiteral("Id"), JetType::Long},
                                     {QStringLiteral("ParentId"), JetType::Long},
                                     {QStringLiteral("Name"), JetType::Text, 128},
                                     {QStringLiteral("Type"), JetType::Integer},
                                     {QStringLiteral("Flags"), JetType::Long},
                                     {QStringLiteral("LvProp"), JetType::Ole}});
    // The values must follow the order of the layout above. The last one, for LvProp, has to be
    // Null because the encoder stores nothing else in an Ole column.
    const auto entry = [](qint32 id, qint32 parent, const QString& name, qint32 flags) {
        return std::vector<Value>{Value::number(id), Value::number(parent), Value::text(name),
                                  Value::number(1),  Value::number(flags),  Value()};
    };
    std::vector<std::vector<Value>> rows;
    rows.push_back(
        entry(tablesContainerId, 0x0F000000, QStringLiteral("Tables"), systemObjectFlags));
    // The catalog lists itself, with its definition page as its Id.
    rows.push_back(
        entry(catalogDefinitionPage, tablesContainerId, catalog.name, systemObjectFlags));
    // A table's Id is the number of its definition page, which is how a reader gets from the name
    // to the table.
    for (const PlannedTable& table : tables)
        rows.push_back(entry(table.definitionPage, tablesContainerId, table.name, 0));
    QString problem = encodeRows(
        static_cast<int>(rows.size()), [&rows](int row) { return rows[row]; }, catalog);
    return problem.isEmpty() ? QString() : QStringLiteral("catalog: %1").arg(problem);
}

// Fills pages in row order and never goes back to an earlier one. With Jet3 rows of 100 bytes,
// each needs 102, so 19 rows (1938 bytes) share a page and the 20th, which would make 2040, opens
// the next. No rows give no pages.
std::vector<std::vector<int>> JetFileBuilder::paginate(const std::vector<QByteArray>& rows) const {
    std::vector<std::vector<int>> pages;
    int used = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int needed = static_cast<int>(rows[i].size()) + 2; // the row and its offset
        if (pages.empty() || pages.back().size() == maxRowsPerPage ||
            used + needed > rowCapacity()) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(i);
        used += needed;
    }
    return pages;
}

// Each table has two maps: the pages it uses, as an inline bitmap sized to its page count,
// and the free pages, empty. They fill page 1 and, when that is full, pages after the
// catalog's definition (which must stay on page 2).
QString JetFileBuilder::placeUsageMaps(const std::vector<PlannedTable*>& tables,
                                       int& nextPage) const {
    int page = 1;
    int used = 0;
    int count = 0;
    // Reserves room for one map and returns its pointer. The catalog's maps get 0x100 and 0x101
    // (page 1, rows 0 and 1), the next table's 0x102 and 0x103. The limit of 255 rows keeps the
    // row number inside the low byte.
    const auto place = [&](int size) {
        if (count == maxRowsPerPage || used + size + 2 > rowCapacity()) {
            page = nextPage++;
            used = 0;
            count = 0;
        }
        used += size + 2;
        return static_cast<quint32>(page) << 8 | static_cast<quint32>(count++);
    };
    for (PlannedTable* table : tables) {
        const int size = static_cast<int>(usedMapRow(*table).size());
        // Checked before placing, because even a new page could not hold such a map. The limit is
        // 32600 data pages in Jet4 and 16248 in Jet3.
        if (size + 2 > rowCapacity())
            return QStringLiteral("table \"%1\" has more pages than one usage map can list")
                .arg(table->name);
        table->usedMap = place(size);
        // The size must match the empty map that build writes, or later maps would no longer fit
        // as planned.
        table->freeMap = place(6);
    }
    return QString();
}

// Byte 0 stays 0 for an inline map, bytes 1 to 4 hold the first data page and the bits start at
// byte 5, lowest bit first. Ten pages give 7 bytes ending in FF 03. A table without pages still
// gets one bitmap byte, all clear.
QByteArray JetFileBuilder::usedMapRow(const PlannedTable& table) const {
    const int pageCount = static_cast<int>(table.pages.size());
    QByteArray row(5 + std::max(1, (pageCount + 7) / 8), '\0');
    putU32(row, 1, static_cast<quint32>(table.firstDataPage));
    for (int i = 0; i < pageCount; ++i)
        row[5 + i / 8] = static_cast<char>(row[5 + i / 8] | (1 << (i % 8)));
    return row;
}

QByteArray JetFileBuilder::headerPage() const {
    QByteArray page(m_pageSize, '\0');
    page[1] = 1;
    // Sixteen bytes take in the text's closing NUL.
    std::memcpy(page.data() + 4, "Standard Jet DB", 16);
    page[0x14] = m_jet4 ? 1 : 0;
    // This setting and the code page lie inside the masked range, so both must be written before
    // maskHeader runs.
    putU16(page, m_jet4 ? 0x6E : 0x3A, languageEnglishUS);
    putU16(page, 0x3C, codePageWestern);
    maskHeader(page.data() + 0x18, m_jet4 ? 128 : 126);
    return page;
}

// Builds the definition field by field in a growing array, so the order of the appends is the
// format itself. Lengths known only at the end are patched in afterwards.
QString JetFileBuilder::definitionPage(const PlannedTable& table, QByteArray& page) const {
    const std::vector<JetColumn>& columns = table.layout.columns;
    QByteArray b;
    b.append('\x02');
    b.append('\x01');
    if (m_jet4) {
        b.append(2, '\0'); // free space, set below
        appendU32(b, 0);   // next definition page
        appendU32(b, 0);   // definition length, set below
        appendU32(b, 0x0659);
    } else {
        // Takes the two bytes that hold the free space in Jet4, so the fields after it start at
        // offset 4 in both versions.
        b.append("VC");
        appendU32(b, 0);
        appendU32(b, 0);
    }
    appendU32(b, static_cast<quint32>(table.rows.size()));
    appendU32(b, 0); // next autonumber
    if (m_jet4) {
        b.append('\x01');
        b.append(15, '\0');
    }
    b.append(table.system ? '\x53' : '\x4E');
    // Columns are numbered from 0 without gaps, so the same count serves for both fields.
    appendU16(b, static_cast<int>(columns.size()));
    appendU16(b, table.layout.varCount);
    appendU16(b, static_cast<int>(columns.size()));
    appendU32(b, 0); // indexes
    appendU32(b, 0); // real indexes
    // Stored little-endian, the pointer puts its row in the first byte and its page in the next
    // three: 0x102 becomes 02 01 00 00.
    appendU32(b, table.usedMap);
    appendU32(b, table.freeMap);

    // Each entry has the same size whatever the column's type, 25 bytes in Jet4 and 18 in Jet3.
    // Fields that do not apply are therefore written as 0 and not left out.
    for (const JetColumn& column : columns) {
        const bool text = column.type == JetType::Text;
        // The length is in bytes, so a text column of 50 characters gets 100 in Jet4 and 50 in
        // Jet3.
        const int length = column.isFixed() ? column.fixedSize
                           : text           ? column.textLength * (m_jet4 ? 2 : 1)
                                            : 0;
        // Fixed columns carry -1 in varIndex, which would be written as FFFF.
        const int varIndex = column.isFixed() ? 0 : column.varIndex;
        b.append(static_cast<char>(column.type));
        if (m_jet4)
            appendU32(b, 0x0659);
        appendU16(b, column.number);
        appendU16(b, varIndex);
        appendU16(b, column.number);
        if (!m_jet4)
            appendU16(b, 0);
        // Sort order (and, in Jet3, code page) of a text column.
        appendU16(b, text ? languageEnglishUS : 0);
        appendU16(b, text && !m_jet4 ? codePageWestern : 0);
        b.append(column.isFixed() ? '\x03' : '\x02'); // fixed length, updatable
        if (m_jet4) {
            b.append('\0'); // not compressed
            appendU32(b, 0);
        }
        appendU16(b, column.fixedOffset);
        appendU16(b, length);
    }
    // The names follow after all the entries, in the same order, since a name is matched to its
    // column by position alone.
    for (const JetColumn& column : columns) {
        QString problem = appendName(column.name, b);
        if (!problem.isEmpty())
            return QStringLiteral("column \"%1\": %2").arg(column.name, problem);
    }
    b.append("\xFF\xFF");
    // Offset 8 is the definition length in both versions. It is set here, after the closing FF FF,
    // so that those bytes are counted.
    putU32(b, 8, static_cast<quint32>(b.size()));
    // The next-page field is always 0, so the definition cannot continue elsewhere. 255 columns
    // would need 6375 bytes for their entries alone in Jet4, so wide tables are refused here.
    if (b.size() > m_pageSize)
        return QStringLiteral("its definition does not fit one page");
    page = b;
    page.append(m_pageSize - b.size(), '\0');
    if (m_jet4)
        putU16(page, 2, m_pageSize - static_cast<int>(b.size()) - 8);
    return QString();
}

// Lays out the given rows without checking that they fit; paginate and placeUsageMaps have already
// kept them within rowCapacity.
QByteArray JetFileBuilder::dataPage(int definitionPage, const std::vector<QByteArray>& rows) const {
    QByteArray page(m_pageSize, '\0');
    page[0] = 1;
    page[1] = 1;
    putU32(page, 4, static_cast<quint32>(definitionPage));
    putU16(page, m_rowCountOffset, static_cast<int>(rows.size()));
    // Rows are stored from the end of the page downwards.
    int end = m_pageSize;
    // Jet4 rows of 100 and 50 bytes start at 3996 and 3946. Only starts are stored, and a row ends
    // where the one before it starts, so the rows must touch and keep their order.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int start = end - static_cast<int>(rows[i].size());
        std::memcpy(page.data() + start, rows[i].constData(), rows[i].size());
        putU16(page, m_rowCountOffset + 2 + 2 * static_cast<int>(i), start);
        end = start;
    }
    // Free space is the gap between the last offset and the lowest row: 3946 - 18 = 3928 in that
    // example.
    putU16(page, 2, end - (m_rowCountOffset + 2 + 2 * static_cast<int>(rows.size())));
    return page;
}

// The length goes before the text and counts bytes, so the name is converted first. One byte is
// enough in Jet3 because names are limited to 64 characters.
QString JetFileBuilder::appendName(const QString& name, QByteArray& out) const {
    QByteArray bytes;
    QString problem = appendJetText(name, m_version, bytes);
    if (!problem.isEmpty())
        return problem;
    if (m_jet4)
        appendU16(out, static_cast<int>(bytes.size()));
    else
        out.append(static_cast<char>(bytes.size()));
    out.append(bytes);
    return QString();
}
