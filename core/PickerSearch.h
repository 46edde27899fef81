// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class PlayerNames;
class RecordSet;

// What a picker's list offers for the typed text: the names that begin with it, without
// regard to case, taken literally (a quote, '*' or '?' is just a character), in the record
// set's order. An empty typed text offers nothing.
namespace PickerSearch {

// Club names of Equipos; a name equal to `excluded` (the other side's choice) is skipped.
QStringList clubs(RecordSet& Equipos, const QString& typed, const QString& excluded = QString());
// Player names of RsJugadoreNombre, each once.
QStringList players(const PlayerNames& names, const QString& typed);

} // namespace PickerSearch
