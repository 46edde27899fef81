#include "core/StandingsRows.h"

#include "core/Lookups.h"
#include "data/Value.h"

namespace StandingsRows {

namespace {

constexpr int firstGroupRows = 36;
constexpr int laterGroupRows = 26;
constexpr int groups = 3;

} // namespace

QString seasonIncidence(const Value& code) {
    const QString text = code.toText();
    return text.isEmpty() ? QStringLiteral("   ") : Incidencia(text);
}

QString clubIncidence(const Value& code, const Value& puesto) {
    const QString text = code.toText();
    return text.isEmpty() ? puesto.toText() : Incidencia(text);
}

int clubGroup(int n) {
    if (n < 0)
        return -1;
    if (n < firstGroupRows)
        return 0;
    const int group = 1 + (n - firstGroupRows) / laterGroupRows;
    return group < groups ? group : -1;
}

} // namespace StandingsRows
