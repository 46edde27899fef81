// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PlayerNames.h"

#include "data/RecordSet.h"
#include "data/TextMatch.h"

namespace {

// The rows of one player follow each other, so comparing with the last name kept is enough
// to keep each player once.
void appendOnce(QStringList& names, const QString& name) {
    if (names.isEmpty() || names.last() != name)
        names.append(name);
}

} // namespace

PlayerNames::PlayerNames(const RecordSet& RsJugadoreNombre) {
    const int nombre = RsJugadoreNombre.column(u"nombre");
    if (nombre < 0)
        return;
    const Table& rows = RsJugadoreNombre.table();
    const void* last = nullptr;
    for (int position = 0; position < RsJugadoreNombre.rowCount(); ++position) {
        const Value& value = rows.at(RsJugadoreNombre.tableRow(position), nombre);
        // A player's rows follow each other: a row of the name before adds nothing.
        if (value.sharedCopy() && value.sharedCopy() == last)
            continue;
        last = value.sharedCopy();
        // A Null name begins with nothing, and an empty one is no name to pick.
        if (value.isNull())
            continue;
        const QString name = value.toText();
        if (name.isEmpty())
            continue;
        // A name apart from its own earlier rows only by names of other letters meets them
        // here, as it would among the matching names: kept once.
        appendOnce(m_namesByFirstUnit[TextMatch::foldCase(name.front().unicode())], name);
    }
}

QStringList PlayerNames::beginningWith(const QString& typed) const {
    QStringList names;
    if (typed.isEmpty())
        return names;
    const QString folded = TextMatch::foldCase(typed);
    QStringList candidates = m_namesByFirstUnit.value(folded.front().unicode());
    if (folded.size() == 1)
        return candidates;
    // One name's rows may stand apart among all the names (a name that sorts as its equal
    // between them) and meet among the matching ones: kept once there too.
    for (const QString& name : std::as_const(candidates)) {
        if (TextMatch::startsWithFolded(name, folded))
            appendOnce(names, name);
    }
    return names;
}
