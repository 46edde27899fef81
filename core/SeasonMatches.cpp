// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonMatches.h"

#include "core/MatchKey.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

#include <algorithm>

namespace {

// Reads match and club rows into plain values that no longer need the record sets. Clubs and
// matchday are cut from the `partido` key through MatchKey, while the goals have their own
// columns. seasonMatches() and leagueMatches() move RsPartidos themselves and let a MatchReader
// read whichever row is current. clubNames() writes its keys with the same clubKeyText(), which is
// what lets a match's club be found among the names.
std::optional<int> goals(const Value& value) {
    if (!value.isNumber())
        return std::nullopt;
    return static_cast<int>(value.toNumber());
}

// Reads the current rows of RsPartidos as matches, the text of each club key made once: a
// walk of the whole league meets the same few keys thousands of times.
class MatchReader {
public:
    // The column numbers are looked up once for the whole walk. The record set is held by
    // reference and must outlive the reader.
    explicit MatchReader(const RecordSet& RsPartidos)
        : m_records(RsPartidos)
        , m_partido(RsPartidos.column(u"partido"))
        , m_casa(RsPartidos.column(u"casa"))
        , m_fuera(RsPartidos.column(u"fuera")) {}

    // A view, not a copy: use it before the record set moves to another row.
    QStringView key() const { return m_records.at(m_partido).textView(); }

    SeasonMatch current() {
        const QStringView partido = key();
        return {keyText(MatchKey::homeKey(partido)), keyText(MatchKey::awayKey(partido)),
                MatchKey::matchdayNumber(partido), goals(m_records.at(m_casa)),
                goals(m_records.at(m_fuera))};
    }

private:
    // A key slice has three characters, so every key read from one is below 1000.
    static constexpr int keysKept = 1000;

    // The result must be copied before the next call, which may overwrite m_other. current() does
    // so: a braced list is evaluated in order, so the home text is copied before the away key is
    // looked up.
    const QString& keyText(int key) {
        if (key < 0 || key >= keysKept) {
            m_other = clubKeyText(key);
            return m_other;
        }
        QString& text = m_texts[key];
        // Null means not made yet; the text of a number is not null, so each kept key is converted
        // once.
        if (text.isNull())
            text = clubKeyText(key);
        return text;
    }

    const RecordSet& m_records;
    int m_partido;
    int m_casa;
    int m_fuera;
    std::vector<QString> m_texts = std::vector<QString>(keysKept);
    QString m_other;
};

} // namespace

QString clubKeyText(int key) {
    return QString::number(key);
}

std::vector<SeasonMatch> seasonMatches(RecordSet& RsPartidos, const QString& season) {
    std::vector<SeasonMatch> matches;
    MatchReader reader(RsPartidos);
    const Condition condition = LeagueConditions::matchesOfSeason(season);
    for (bool found = RsPartidos.findFirst(condition); found;
         found = RsPartidos.findNext(condition))
        matches.push_back(reader.current());
    return matches;
}

std::vector<MatchesOfSeason> leagueMatches(RecordSet& RsPartidos) {
    std::vector<MatchesOfSeason> seasons;
    MatchReader reader(RsPartidos);
    for (RsPartidos.moveFirst(); !RsPartidos.eof(); RsPartidos.moveNext()) {
        const QStringView season = reader.key().left(4);
        // Compares with the group opened last and no other, so the rows of a season must follow
        // each other to end up in one group.
        if (seasons.empty() || seasons.back().season != season)
            seasons.push_back({season.toString(), {}});
        seasons.back().matches.push_back(reader.current());
    }
    return seasons;
}

ClubNames clubNames(RecordSet& Equipos) {
    ClubNames names;
    const int clave = Equipos.column(u"clave");
    const int nombre = Equipos.column(u"nombre");
    // If two rows share a `clave`, the later name replaces the earlier one.
    for (Equipos.moveFirst(); !Equipos.eof(); Equipos.moveNext())
        names.insert(clubKeyText(static_cast<int>(Equipos.at(clave).toNumber())),
                     Equipos.at(nombre).toText());
    return names;
}

std::vector<int> seasonMatchdays(const std::vector<SeasonMatch>& matches) {
    std::vector<int> matchdays;
    matchdays.reserve(matches.size());
    for (const SeasonMatch& match : matches)
        matchdays.push_back(match.matchday);
    std::sort(matchdays.begin(), matchdays.end());
    // std::unique drops equal neighbours only, hence the sort before it: 2, 1, 2 becomes 1, 2, 2
    // and then 1, 2.
    matchdays.erase(std::unique(matchdays.begin(), matchdays.end()), matchdays.end());
    return matchdays;
}
