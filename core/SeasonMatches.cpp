#include "core/SeasonMatches.h"

#include "core/MatchKey.h"
#include "data/LeagueConditions.h"
#include "data/RecordSet.h"

#include <algorithm>

namespace {

std::optional<int> goals(const Value& value) {
    if (!value.isNumber())
        return std::nullopt;
    return static_cast<int>(value.toNumber());
}

// The current row of RsPartidos as a match.
SeasonMatch currentMatch(const RecordSet& RsPartidos) {
    const QString partido = RsPartidos.field(u"partido").toText();
    return {clubKeyText(MatchKey::homeKey(partido)), clubKeyText(MatchKey::awayKey(partido)),
            MatchKey::matchday(partido).toInt(), goals(RsPartidos.field(u"casa")),
            goals(RsPartidos.field(u"fuera"))};
}

} // namespace

QString clubKeyText(int key) {
    return QString::number(key);
}

std::vector<SeasonMatch> seasonMatches(RecordSet& RsPartidos, const QString& season) {
    std::vector<SeasonMatch> matches;
    const Condition condition = LeagueConditions::matchesOfSeason(season);
    for (bool found = RsPartidos.findFirst(condition); found;
         found = RsPartidos.findNext(condition))
        matches.push_back(currentMatch(RsPartidos));
    return matches;
}

std::vector<MatchesOfSeason> leagueMatches(RecordSet& RsPartidos) {
    std::vector<MatchesOfSeason> seasons;
    for (RsPartidos.moveFirst(); !RsPartidos.eof(); RsPartidos.moveNext()) {
        const QString season = RsPartidos.field(u"partido").toText().left(4);
        if (seasons.empty() || seasons.back().season != season)
            seasons.push_back({season, {}});
        seasons.back().matches.push_back(currentMatch(RsPartidos));
    }
    return seasons;
}

ClubNames clubNames(RecordSet& Equipos) {
    ClubNames names;
    for (Equipos.moveFirst(); !Equipos.eof(); Equipos.moveNext())
        names.insert(clubKeyText(static_cast<int>(Equipos.field(u"clave").toNumber())),
                     Equipos.field(u"nombre").toText());
    return names;
}

std::vector<int> seasonMatchdays(const std::vector<SeasonMatch>& matches) {
    std::vector<int> matchdays;
    matchdays.reserve(matches.size());
    for (const SeasonMatch& match : matches)
        matchdays.push_back(match.matchday);
    std::sort(matchdays.begin(), matchdays.end());
    matchdays.erase(std::unique(matchdays.begin(), matchdays.end()), matchdays.end());
    return matchdays;
}
