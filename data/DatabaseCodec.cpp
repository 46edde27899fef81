#include "data/DatabaseCodec.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 magic = 0x50454C31; // "PEL1"

enum Tag : quint8 { NullTag = 0, NumberTag = 1, TextTag = 2 };

void writeValue(QDataStream& out, const Value& value)
{
    if (value.isNumber())
        out << quint8(NumberTag) << value.toNumber();
    else if (value.isText())
        out << quint8(TextTag) << value.toText();
    else
        out << quint8(NullTag);
}

bool readValue(QDataStream& in, Value& value)
{
    quint8 tag = 0;
    in >> tag;
    switch (tag) {
    case NullTag:
        value = Value();
        return true;
    case NumberTag: {
        double number = 0;
        in >> number;
        value = Value::number(number);
        return true;
    }
    case TextTag: {
        QString text;
        in >> text;
        value = Value::text(std::move(text));
        return true;
    }
    }
    return false;
}

} // namespace

namespace DatabaseCodec {

QByteArray encode(const LeagueDatabase& database)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << magic << quint32(database.tables().size());
    for (const Table& table : database.tables()) {
        out << table.name() << quint32(table.columnCount());
        for (const Column& column : table.columns())
            out << column.name << quint8(column.type) << qint32(column.textLength);
        out << quint32(table.rowCount());
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column = 0; column < table.columnCount(); ++column)
                writeValue(out, table.at(row, column));
    }
    return bytes;
}

std::optional<LeagueDatabase> decode(const QByteArray& bytes)
{
    QDataStream in(bytes);
    quint32 header = 0;
    quint32 tableCount = 0;
    in >> header >> tableCount;
    if (header != magic)
        return std::nullopt;
    LeagueDatabase database;
    for (quint32 t = 0; t < tableCount && in.status() == QDataStream::Ok; ++t) {
        QString name;
        quint32 columnCount = 0;
        in >> name >> columnCount;
        std::vector<Column> columns(columnCount);
        for (Column& column : columns) {
            quint8 type = 0;
            qint32 length = 0;
            in >> column.name >> type >> length;
            if (type > quint8(ColumnType::Text))
                return std::nullopt;
            column.type = ColumnType(type);
            column.textLength = length;
        }
        Table table(std::move(name), std::move(columns));
        quint32 rowCount = 0;
        in >> rowCount;
        if (in.status() != QDataStream::Ok || quint64(rowCount) * columnCount > quint64(bytes.size()))
            return std::nullopt;
        table.reserveRows(int(rowCount));
        for (quint32 row = 0; row < rowCount; ++row) {
            std::vector<Value> values(columnCount);
            for (Value& value : values) {
                if (!readValue(in, value))
                    return std::nullopt;
            }
            table.appendRow(std::move(values));
        }
        database.addTable(std::move(table));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return database;
}

} // namespace DatabaseCodec
