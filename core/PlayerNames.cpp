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

PlayerNames::PlayerNames(RecordSet& RsJugadoreNombre) {
    const int nombre = RsJugadoreNombre.column(u"nombre");
    for (RsJugadoreNombre.moveFirst(); !RsJugadoreNombre.eof(); RsJugadoreNombre.moveNext()) {
        const Value& name = RsJugadoreNombre.at(nombre);
        // A Null name begins with nothing.
        if (!name.isNull())
            appendOnce(m_names, name.toText());
    }
}

QStringList PlayerNames::beginningWith(const QString& typed) const {
    QStringList names;
    if (typed.isEmpty())
        return names;
    const QString folded = TextMatch::foldCase(typed);
    // One name's rows may stand apart among all the names (a name that sorts as its equal
    // between them) and meet among the matching ones: kept once there too.
    for (const QString& name : m_names) {
        if (TextMatch::startsWithFolded(name, folded))
            appendOnce(names, name);
    }
    return names;
}
