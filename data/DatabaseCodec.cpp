/*
 * Flattens a league database into one byte string and rebuilds it from there. Encoding makes two
 * passes over the cells: the first collects the distinct texts and a list of text numbers, the
 * second writes the tables and takes those numbers in the same cell order. The texts come before
 * the tables, so that decoding has them all at hand when a cell refers to one. Decoding reads the
 * fields in exactly the order and widths they were written, so a change to one side needs the same
 * change in the other. It checks counts against the bytes left before making room for them, and
 * gives up at the first thing that does not fit.
 */
#include "data/DatabaseCodec.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

constexpr quint32 magic = 0x50454C32; // "PEL2"

// Written before each cell's content: a number takes 1 + 8 bytes, a text 1 + 4 for its number, a
// Null the tag alone. No cell takes less than one byte, which the row check in decode() relies on.
enum Tag : quint8 { NullTag = 0, NumberTag = 1, TextTag = 2 };

// Both ends are the same program on the same machine, so numbers go in their own byte order
// and texts as their UTF-16 units. Every text is written once and cells refer to it by number:
// names repeat over thousands of rows, and the window then holds one copy of each.
class Writer {
public:
    // The argument's type sets the width written, so callers cast to a fixed-size type that
    // matches the variable decode() reads into.
    template <typename T> void put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        append(&value, sizeof value);
    }
    // The length counts UTF-16 units, not bytes: "Gil" goes out as 4 bytes holding 3, then 6 bytes
    // of text.
    void putText(QStringView text) {
        put(quint32(text.size()));
        append(text.utf16(), size_t(text.size()) * 2);
    }
    // Cuts off the spare room before handing the bytes over. The writer is spent afterwards, as
    // m_size still counts bytes it no longer has.
    QByteArray take() {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

private:
    // Grows by doubling and copies in place: a QByteArray append per cell costs far more.
    void append(const void* data, size_t size) {
        // An empty text has no data pointer, and memcpy must not be given a null one.
        if (size == 0)
            return;
        // The first 4-byte value makes room for 0 + 4 + 4096 = 4100 bytes; the extra 4096 also
        // covers a single text larger than the doubled size.
        if (m_size + qsizetype(size) > m_bytes.size())
            m_bytes.resize(
                std::max<qsizetype>(2 * m_bytes.size(), m_size + qsizetype(size) + 4096));
        std::memcpy(m_bytes.data() + m_size, data, size);
        m_size += qsizetype(size);
    }

    QByteArray m_bytes;
    // Bytes written so far; m_bytes.size() is the room available, and is usually larger.
    qsizetype m_size = 0;
};

// Reads forward through bytes it does not own, so the array must stay alive and unchanged
// meanwhile.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_at(bytes.constData())
        , m_end(bytes.constData() + bytes.size()) {}

    template <typename T> bool get(T& value) {
        if (m_end - m_at < qsizetype(sizeof value))
            return false;
        // Copied rather than read through a cast pointer: after one-byte tags and texts of varying
        // length, a value can start at an unaligned address.
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }
    bool getText(QString& text) {
        quint32 size = 0;
        // Doubled in 64 bits, since a length of 2^31 units would wrap to 0 bytes in 32 and pass
        // the test.
        if (!get(size) || quint64(m_end - m_at) < quint64(size) * 2)
            return false;
        text.resize(size);
        std::memcpy(text.data(), m_at, size_t(size) * 2);
        m_at += qsizetype(size) * 2;
        return true;
    }
    bool atEnd() const { return m_at == m_end; }
    qsizetype left() const { return m_end - m_at; }

private:
    const char* m_at;
    const char* m_end;
};

// Every distinct text of the database, in the order first met, and the number of each text
// cell's text, cell by cell.
std::vector<QString> textsOf(const LeagueDatabase& database, std::vector<quint32>& cellTexts) {
    std::vector<QString> texts;
    // The keys view the database's own cells, not the strings in texts, so they hold while that
    // vector grows.
    QHash<QStringView, quint32> numbers;
    for (const Table& table : database.tables()) {
        // A column often repeats the text of the row before (a season, a matchday, a club):
        // that costs a comparison instead of a look-up.
        constexpr quint32 none = std::numeric_limits<quint32>::max();
        std::vector<std::pair<QStringView, quint32>> previous(size_t(table.columnCount()),
                                                              {QStringView(), none});
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column) {
                const Value& value = table.at(row, column);
                if (!value.isText())
                    continue;
                auto& [previousText, previousNumber] = previous[size_t(column)];
                // The test for none is needed because an empty text equals the empty view each
                // column starts with, and would otherwise be taken as already numbered.
                if (previousNumber == none || value.textView() != previousText) {
                    auto found = numbers.constFind(value.textView());
                    if (found == numbers.constEnd()) {
                        found = numbers.insert(value.textView(), quint32(texts.size()));
                        texts.push_back(value.toText());
                    }
                    previousText = value.textView();
                    previousNumber = *found;
                }
                // One entry per text cell and none for numbers or Nulls, so encode() must step
                // through this list at text cells alone.
                cellTexts.push_back(previousNumber);
            }
        }
    }
    return texts;
}

} // namespace

namespace DatabaseCodec {

QByteArray encode(const LeagueDatabase& database) {
    Writer out;
    std::vector<quint32> cellTexts;
    const std::vector<QString> texts = textsOf(database, cellTexts);
    // Advances once per text cell; it stays in step because the loops below visit tables, rows and
    // columns in the order textsOf() did.
    auto nextText = cellTexts.cbegin();
    out.put(magic);
    out.put(quint32(texts.size()));
    for (const QString& text : texts)
        out.putText(text);
    out.put(quint32(database.tables().size()));
    for (const Table& table : database.tables()) {
        out.putText(table.name());
        out.put(quint32(table.columnCount()));
        for (const Column& column : table.columns()) {
            out.putText(column.name);
            out.put(quint8(column.type));
            out.put(qint32(column.textLength));
        }
        out.put(quint32(table.rowCount()));
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column) {
                const Value& value = table.at(row, column);
                if (value.isNumber()) {
                    out.put(quint8(NumberTag));
                    out.put(value.toNumber());
                } else if (value.isText()) {
                    out.put(quint8(TextTag));
                    out.put(*nextText++);
                } else {
                    out.put(quint8(NullTag));
                }
            }
        }
    }
    return out.take();
}

// The database is built locally and returned only at the very end, so a failure midway never hands
// out part of it.
std::optional<LeagueDatabase> decode(const QByteArray& bytes) {
    Reader in(bytes);
    quint32 header = 0;
    quint32 textCount = 0;
    // Each text takes at least the 4 bytes of its length, so 100 bytes left can hold 25 texts at
    // most; a larger count is refused before the vector is allocated.
    if (!in.get(header) || header != magic || !in.get(textCount) ||
        quint64(textCount) * 4 > quint64(in.left()))
        return std::nullopt;
    std::vector<QString> texts(textCount);
    for (QString& text : texts) {
        if (!in.getText(text))
            return std::nullopt;
    }
    quint32 tableCount = 0;
    if (!in.get(tableCount))
        return std::nullopt;
    LeagueDatabase database;
    for (quint32 t = 0; t < tableCount; ++t) {
        QString name;
        quint32 columnCount = 0;
        if (!in.getText(name) || !in.get(columnCount) || quint64(columnCount) > quint64(in.left()))
            return std::nullopt;
        std::vector<Column> columns(columnCount);
        for (Column& column : columns) {
            quint8 type = 0;
            qint32 length = 0;
            // The type byte is checked against the highest value accepted before it is cast to the
            // enum.
            if (!in.getText(column.name) || !in.get(type) || !in.get(length) ||
                type > quint8(ColumnType::Text))
                return std::nullopt;
            column.type = ColumnType(type);
            column.textLength = length;
        }
        Table table(std::move(name), std::move(columns));
        quint32 rowCount = 0;
        // Each cell needs at least its tag, so 1000 rows of 8 columns need 8000 bytes or more. The
        // product is taken in 64 bits so that it cannot wrap.
        if (!in.get(rowCount) || quint64(rowCount) * columnCount > quint64(in.left()))
            return std::nullopt;
        table.reserveRows(int(rowCount));
        // One buffer serves all rows of the table. Each tag either assigns its cell or ends the
        // decoding, so no value carries over from the row before.
        std::vector<Value> values(columnCount);
        for (quint32 row = 0; row < rowCount; ++row) {
            for (Value& value : values) {
                quint8 tag = 0;
                if (!in.get(tag))
                    return std::nullopt;
                if (tag == NumberTag) {
                    double number = 0;
                    if (!in.get(number))
                        return std::nullopt;
                    value = Value::number(number);
                } else if (tag == TextTag) {
                    quint32 text = 0;
                    // The number becomes an index into texts, so it must lie below the count read
                    // at the start.
                    if (!in.get(text) || text >= textCount)
                        return std::nullopt;
                    value = Value::text(texts[text]); // shares the one copy
                } else if (tag == NullTag) {
                    value = Value();
                } else {
                    return std::nullopt;
                }
            }
            table.appendRow(values);
        }
        database.addTable(std::move(table));
    }
    // Bytes left over mean that this is not exactly one encoding, even though the tables
    // themselves could be read.
    if (!in.atEnd())
        return std::nullopt;
    return database;
}

} // namespace DatabaseCodec
