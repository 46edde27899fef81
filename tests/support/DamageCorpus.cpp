// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DamageCorpus.h"

#include "data/LeagueSchema.h"
#include "data/writer/JetWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>

namespace {

// Bit flips and random runs per family of pages.
constexpr int flipsPerFamily = 300;
constexpr int runsPerFamily = 100;
constexpr int cutsAtPages = 40;
constexpr int cutsInsidePages = 40;
// The headers of every kind of page (row offsets, column descriptors) sit in its first bytes;
// half the damage lands there.
constexpr int pageHead = 256;
// Both this and mostFlips are the largest length that can be drawn; the draws pass one more
// because the upper end of bounded() is left out.
constexpr int longestRun = 32;
constexpr int mostFlips = 4;

// Pads the number with zeros to four digits so that names sort in the order they were made:
// "flip-data" and 42 give "flip-data-0042".
QString numbered(const QString& family, int number) {
    return QStringLiteral("%1-%2").arg(family).arg(number, 4, 10, QLatin1Char('0'));
}

// Replaces whatever the file held. A write that stores fewer bytes than given counts as a failure
// too, and an empty text means success.
QString writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return QString();
}

// Names are compared without regard to case. The kept tables stay in their order, and a name that
// matches none gives a full copy.
std::vector<Table> withoutTable(const std::vector<Table>& tables, const QString& name) {
    std::vector<Table> kept;
    for (const Table& table : tables) {
        if (table.name().compare(name, Qt::CaseInsensitive) != 0)
            kept.push_back(table);
    }
    return kept;
}

// The table with one column left out, or with that number column turned into text.
Table reshaped(const Table& table, const QString& field, bool drop) {
    const int changed = table.columnIndex(field);
    std::vector<Column> columns;
    // A column turned into text keeps its place and name, so the fields after it do not move; a
    // dropped one moves them one place to the left.
    for (int c = 0; c < table.columnCount(); ++c) {
        if (c != changed)
            columns.push_back(table.columns()[c]);
        else if (!drop)
            columns.push_back({table.columns()[c].name, ColumnType::Text, 20});
    }
    Table result(table.name(), columns);
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<Value> values;
        for (int c = 0; c < table.columnCount(); ++c) {
            const Value& value = table.at(row, c);
            // The cells follow the same choice as the columns above, so each row has as many
            // values as the new table has columns. A Null stays Null instead of becoming an empty
            // text.
            if (c != changed)
                values.push_back(value);
            else if (!drop)
                values.push_back(value.isNull() ? Value() : Value::text(value.toText()));
        }
        result.appendRow(std::move(values));
    }
    return result;
}

} // namespace

// Sorts the sound file's pages into families, then lists the recipes in a fixed order: cuts, page
// damages, files that are no database, and databases with a changed schema. No file is written
// here. The random cuts need a sound file of more than eight whole pages, or their range would be
// empty.
DamageCorpus::DamageCorpus(QByteArray sound, std::vector<Table> tables, quint32 seed)
    : m_sound(std::move(sound))
    , m_tables(std::move(tables))
    , m_seed(seed) {
    // A zero at this byte selects pages of 2048 bytes; any other value leaves the default of 4096.
    // This must be settled before anything is counted in pages.
    if (m_sound.size() > 0x14 && m_sound[0x14] == 0)
        m_pageSize = 2048;
    const qint64 pageCount = m_sound.size() / m_pageSize;
    const auto byte = [this](qint64 page, int at) {
        return static_cast<unsigned char>(m_sound[page * m_pageSize + at]);
    };
    std::vector<qint64> catalogData;
    std::vector<qint64> definitions;
    std::vector<qint64> data;
    // Page 0 is skipped because it has the "header" family to itself.
    for (qint64 page = 1; page < pageCount; ++page) {
        // The owner is the four bytes from offset 4 of the page, lowest byte first. It is only
        // looked at for pages whose first byte is 0x01.
        const quint32 owner =
            qFromLittleEndian<quint32>(m_sound.constData() + page * m_pageSize + 4);
        // Page 2 is left to the "catalog-definition" family. Pages that match none of these tests
        // join no list, so flips and runs never start in them, though cuts can still fall there.
        if (byte(page, 0) == 0x02 && page != 2)
            definitions.push_back(page);
        else if (byte(page, 0) == 0x01 && owner == 2)
            catalogData.push_back(page);
        // Pages of no table hold the usage maps, part of the tables' definitions.
        else if (byte(page, 0) == 0x01 && owner == 0)
            definitions.push_back(page);
        else if (byte(page, 0) == 0x01)
            data.push_back(page);
    }

    // This generator serves the cuts alone; addPageDamages seeds its own for each family.
    QRandomGenerator random(m_seed);
    for (int i = 0; i < cutsAtPages; ++i) {
        // The first eight cuts keep exactly 0 to 7 pages, so "cut-at-page-0000" leaves no bytes
        // and, with 4096-byte pages, "cut-at-page-0003" leaves 12288. The others keep at least 8
        // pages and at most one fewer than the file has.
        const qint64 pages = i < 8 ? i : random.bounded(8, static_cast<int>(pageCount));
        m_damages.push_back({.name = numbered(QStringLiteral("cut-at-page"), i),
                             .kind = Kind::Truncation,
                             .offset = pages * m_pageSize});
    }
    for (int i = 0; i < cutsInsidePages; ++i) {
        // A cut that falls on a page boundary is moved one byte on, say from 8192 to 8193, to stay
        // apart from the cuts above. The draw ends at size - 2, so even a moved cut leaves out at
        // least the last byte.
        const qint64 at = random.bounded(1, static_cast<int>(m_sound.size() - 1));
        m_damages.push_back({.name = numbered(QStringLiteral("cut-inside-page"), i),
                             .kind = Kind::Truncation,
                             .offset = at % m_pageSize == 0 ? at + 1 : at});
    }
    addPageDamages(QStringLiteral("header"), {0}, flipsPerFamily, runsPerFamily);
    addPageDamages(QStringLiteral("catalog-definition"), {2}, flipsPerFamily, runsPerFamily);
    addPageDamages(QStringLiteral("catalog-data"), catalogData, flipsPerFamily, runsPerFamily);
    addPageDamages(QStringLiteral("table-definitions"), definitions, flipsPerFamily, runsPerFamily);
    addPageDamages(QStringLiteral("data"), data, flipsPerFamily, runsPerFamily);

    m_damages.push_back({.name = QStringLiteral("empty"), .kind = Kind::Empty});
    m_damages.push_back({.name = QStringLiteral("directory"), .kind = Kind::Directory});
    m_damages.push_back({.name = QStringLiteral("unreadable"), .kind = Kind::Unreadable});
    // Each table gives one recipe for itself, one for each field and one more for each number
    // field: four fields with one number among them make 1 + 4 + 1 = 6.
    for (const TableSpec& spec : leagueSchema()) {
        m_damages.push_back({.name = QStringLiteral("missing-table-%1").arg(spec.name),
                             .kind = Kind::MissingTable,
                             .table = spec.name});
        for (const FieldSpec& field : spec.fields) {
            m_damages.push_back(
                {.name = QStringLiteral("missing-field-%1-%2").arg(spec.name, field.name),
                 .kind = Kind::MissingField,
                 .table = spec.name,
                 .field = field.name});
            if (field.kind == FieldKind::Number)
                m_damages.push_back(
                    {.name = QStringLiteral("text-for-number-%1-%2").arg(spec.name, field.name),
                     .kind = Kind::TextForNumber,
                     .table = spec.name,
                     .field = field.name});
        }
    }
}

void DamageCorpus::addPageDamages(const QString& family, const std::vector<qint64>& pages,
                                  int flips, int randomRuns) {
    // A family can be empty, and bounded() needs at least one page to choose from.
    if (pages.empty())
        return;
    // Mixing in the family's name gives each family its own sequence, so changing the number of
    // damages in one leaves the others as they were.
    QRandomGenerator random(m_seed ^ qHash(family));
    const auto offset = [&] {
        const qint64 page = pages[random.bounded(static_cast<quint32>(pages.size()))];
        // The draw over the whole page can hit the head as well, so with 4096-byte pages the
        // head's share is 1/2 + 1/2 * 256/4096, or 17/32.
        const int span = random.bounded(2) ? pageHead : static_cast<int>(m_pageSize);
        return page * m_pageSize + random.bounded(span);
    };
    for (int i = 0; i < flips; ++i) {
        // The draws go page, span, position, length, seed. Another order would give other damages
        // for the same corpus seed.
        const qint64 at = offset();
        m_damages.push_back({.name = numbered(QStringLiteral("flip-") + family, i),
                             .kind = Kind::BitFlips,
                             .offset = at,
                             .length = random.bounded(1, mostFlips + 1),
                             .seed = random.generate()});
    }
    for (int i = 0; i < randomRuns; ++i) {
        const qint64 at = offset();
        m_damages.push_back({.name = numbered(QStringLiteral("random-") + family, i),
                             .kind = Kind::RandomBytes,
                             .offset = at,
                             .length = random.bounded(1, longestRun + 1),
                             .seed = random.generate()});
    }
}

// The result keeps the corpus order and can be longer than count, since some kinds are added
// whatever the spread gives.
std::vector<DamageCorpus::Damage> DamageCorpus::sample(int count) const {
    const auto size = static_cast<int>(m_damages.size());
    if (count >= size)
        return m_damages;
    std::vector<Damage> chosen;
    for (int i = 0; i < size; ++i) {
        // Empty, Directory, Unreadable and MissingTable are always taken; the five kinds named
        // below are left to the spread.
        const Kind kind = m_damages[i].kind;
        const bool always = kind != Kind::Truncation && kind != Kind::BitFlips &&
                            kind != Kind::RandomBytes && kind != Kind::MissingField &&
                            kind != Kind::TextForNumber;
        // Index i is taken when it is the first at or past a multiple of size / count.
        const bool spread =
            (static_cast<qint64>(i) * count) / size != (static_cast<qint64>(i - 1) * count) / size;
        // Index 0 is named because both quotients are 0 there. With size 10 and count 3 the spread
        // takes 4 (12/10 against 9/10) and 7 (21/10 against 18/10), which with 0 makes three.
        if (always || spread || i == 0)
            chosen.push_back(m_damages[i]);
    }
    return chosen;
}

// The damage must come from this corpus, as its offsets and names refer to m_sound and m_tables.
// The generators are seeded from the recipe, so writing it twice gives the same bytes.
QString DamageCorpus::write(const Damage& damage, const QString& path) const {
    QByteArray bytes = m_sound;
    switch (damage.kind) {
    case Kind::Truncation:
        return writeBytes(path, bytes.left(damage.offset));
    case Kind::BitFlips: {
        QRandomGenerator random(damage.seed);
        // The flips stay within 64 bytes and within the page: with 4096-byte pages, offset 4090
        // has its page end at 4096 and so a span of 6.
        const qint64 pageEnd = (damage.offset / m_pageSize + 1) * m_pageSize;
        const int span = static_cast<int>(std::min<qint64>(64, pageEnd - damage.offset));
        for (int i = 0; i < damage.length; ++i)
            bytes[damage.offset + random.bounded(span)] ^=
                static_cast<char>(1 << random.bounded(8));
        return writeBytes(path, bytes);
    }
    case Kind::RandomBytes: {
        QRandomGenerator random(damage.seed);
        // A run may go on into the next page, unlike the flips, but stops at the end of the file
        // so that its size stays the same.
        for (qint64 at = damage.offset; at < damage.offset + damage.length && at < bytes.size();
             ++at)
            bytes[at] = static_cast<char>(random.bounded(256));
        return writeBytes(path, bytes);
    }
    case Kind::Empty:
        return writeBytes(path, QByteArray());
    case Kind::Directory:
        return QDir().mkdir(path) ? QString() : QStringLiteral("cannot make folder %1").arg(path);
    case Kind::Unreadable: {
        QString problem = writeBytes(path, bytes);
        // The permissions change last, since the content has to be in place first. A failed write
        // keeps its own reason.
        if (problem.isEmpty() && !QFile::setPermissions(path, QFileDevice::WriteOwner))
            problem = QStringLiteral("cannot take the read permission of %1").arg(path);
        return problem;
    }
    case Kind::MissingTable:
        return writeJetFile(path, withoutTable(m_tables, damage.table), JetVersion::Jet4);
    case Kind::MissingField:
    case Kind::TextForNumber: {
        // Works on a copy so that m_tables stays whole for the next recipe. Tables of other names
        // are written unchanged.
        std::vector<Table> tables = m_tables;
        for (Table& table : tables) {
            if (table.name().compare(damage.table, Qt::CaseInsensitive) == 0)
                table = reshaped(table, damage.field, damage.kind == Kind::MissingField);
        }
        return writeJetFile(path, tables, JetVersion::Jet4);
    }
    }
    return QString();
}
