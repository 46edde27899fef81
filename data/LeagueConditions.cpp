// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LeagueConditions.h"

namespace LeagueConditions {

namespace {

// The slices of the `partido` key.
Condition seasonIs(const QString& season) {
    // Positions count from 1 and include both ends. In "199905012034" the season is "1999", the
    // matchday "05", the home key 012 and the away key 034.
    return Condition::sliceTextEquals(QStringLiteral("partido"), 1, 4, season);
}

// Compared as a number, so key 12 matches the slice "012" despite its leading zero.
Condition homeKeyIs(int key) {
    return Condition::sliceNumberEquals(QStringLiteral("partido"), 7, 9, key);
}

Condition awayKeyIs(int key) {
    return Condition::sliceNumberEquals(QStringLiteral("partido"), 10, 12, key);
}

// Both the club table and the player tables call this field `nombre`, so clubs, scorers and squad
// rows share it.
Condition nameIs(const QString& name) {
    return Condition::textEquals(QStringLiteral("nombre"), name);
}

Condition nameBeginsWith(const QString& typed) {
    return Condition::beginsWith(QStringLiteral("nombre"), typed);
}

// jugador refers to the club by key, jugadore by name.
Condition scorerClubIs(int key) {
    return Condition::numberEquals(QStringLiteral("equipo"), key);
}

Condition scorerSeasonIs(const QString& season) {
    return Condition::textEquals(QStringLiteral("temp"), season);
}

// Serves the standings as well as the squads, since both hold the club's name in `equipo`.
Condition clubNameIs(const QString& club) {
    return Condition::textEquals(QStringLiteral("equipo"), club);
}

} // namespace

Condition clubNamed(const QString& name) {
    return nameIs(name);
}

Condition clubWithKey(int key) {
    return Condition::numberEquals(QStringLiteral("clave"), key);
}

Condition clubNameBeginsWith(const QString& typed) {
    return nameBeginsWith(typed);
}

Condition matchesOfClubInSeason(int key, const QString& season) {
    // The season first: most rows fail on it before a key slice has to be read as a number.
    return (seasonIs(season) && homeKeyIs(key)) || (seasonIs(season) && awayKeyIs(key));
}

// Either side counts, so home and away matches both come back, over all seasons.
Condition matchesOfClub(int key) {
    return homeKeyIs(key) || awayKeyIs(key);
}

Condition matchesOfSeason(const QString& season) {
    return seasonIs(season);
}

// Expects season and matchday joined, such as "199905" for matchday 05 of 1999.
Condition matchesOfMatchday(const QString& seasonAndMatchday) {
    return Condition::sliceTextEquals(QStringLiteral("partido"), 1, 6, seasonAndMatchday);
}

// The order of the keys matters: 12 and 34 find the matches played at 12's ground, not the return
// ones.
Condition matchesOfFixture(int homeKey, int awayKey) {
    return homeKeyIs(homeKey) && awayKeyIs(awayKey);
}

Condition standingsOfClub(const QString& club) {
    return clubNameIs(club);
}

// The standings name their season field `temporada`, the goals `temp` and the squads `anos`, so
// one season condition cannot serve them all.
Condition standingsOfSeason(const QString& season) {
    return Condition::textEquals(QStringLiteral("temporada"), season);
}

Condition goalsOfPlayerInSeason(const QString& season, const QString& player) {
    return scorerSeasonIs(season) && nameIs(player);
}

// Here season and matchday are separate fields, unlike the joined text that matchesOfMatchday
// takes.
Condition goalsOfClubInMatchday(const QString& season, const QString& matchday, int key) {
    return scorerSeasonIs(season) && Condition::textEquals(QStringLiteral("jorn"), matchday) &&
           scorerClubIs(key);
}

Condition goalsOfClubInSeason(int key, const QString& season) {
    return scorerClubIs(key) && scorerSeasonIs(season);
}

Condition goalsOfClub(int key) {
    return scorerClubIs(key);
}

Condition goalsOfPlayer(const QString& player) {
    return nameIs(player);
}

Condition goalsOfSeason(const QString& season) {
    return scorerSeasonIs(season);
}

// Takes the club's name, not its key, because that is what the squad rows hold.
Condition squadOfClubInSeason(const QString& season, const QString& club) {
    return Condition::textEquals(QStringLiteral("anos"), season) && clubNameIs(club);
}

Condition squadRowsOfPlayer(const QString& player) {
    return nameIs(player);
}

Condition playerNameBeginsWith(const QString& typed) {
    return nameBeginsWith(typed);
}

} // namespace LeagueConditions
