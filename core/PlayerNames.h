// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class RecordSet;

// The player names of RsJugadoreNombre in its order, each once, read when the window opens:
// a key typed into the player picker looks through these instead of walking the squad rows.
class PlayerNames {
public:
    PlayerNames() = default; // of no league
    explicit PlayerNames(const RecordSet& RsJugadoreNombre);

    // The names that begin with the typed text, without regard to case, taken literally;
    // each once, in order. An empty typed text gives nothing.
    QStringList beginningWith(const QString& typed) const;

private:
    // The names by their first unit without its case, each list in order: a search looks only
    // at the names that can begin with the typed text, and one typed letter is a whole list.
    QHash<char16_t, QStringList> m_namesByFirstUnit;
};
