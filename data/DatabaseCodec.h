#pragma once

#include "data/LeagueDatabase.h"

#include <QByteArray>
#include <optional>

// Turns the tables read from a file into bytes and back, to carry them from the reading
// process to the window.
namespace DatabaseCodec {

QByteArray encode(const LeagueDatabase& database);
// Empty when the bytes are not a whole encoding.
std::optional<LeagueDatabase> decode(const QByteArray& bytes);

} // namespace DatabaseCodec
