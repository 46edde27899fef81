// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/ResultsRequest.h"

#include "core/LeagueSeasons.h"

#include <QRegularExpression>

namespace {

// Turns the words after "results" into a ResultsRequest, in one pass from left to right. Options
// take the word after them as their value, and addPointsPerWin() spreads a range of seasons over
// the map. The first problem ends the reading and may leave the request half filled, so it is fit
// for use only when the returned text is empty.
constexpr int mostPointsPerWin = 9;

QString addPointsPerWin(const QString& text, QMap<QString, int>& pointsPerWin) {
    static const QRegularExpression form(QStringLiteral("^(\\d{4})(?:-(\\d{4}))?=(\\d+)$"));
    const QRegularExpressionMatch match = form.match(text);
    QString expected =
        QStringLiteral("--win-points espera temporada=puntos, como 1995=3 o 1980-1995=3, y no «%1»")
            .arg(text);
    if (!match.hasMatch())
        return expected;
    const QString first = match.captured(1);
    const QString last = match.captured(2).isEmpty() ? first : match.captured(2);
    // A number too large for an int becomes 0 here, and the range check below rejects it.
    const int points = match.captured(3).toInt();
    const QStringList seasons = leagueSeasons();
    // The labels all have four digits, so comparing them as text also compares the years.
    if (!seasons.contains(first) || !seasons.contains(last) || last < first)
        return QStringLiteral("--win-points: %1 no son temporadas de la liga (1929 a 1936 y 1940 "
                              "a 2003, la primera antes que la última)")
            .arg(match.captured(2).isEmpty() ? first : first + u'-' + last);
    if (points < 1 || points > mostPointsPerWin)
        return QStringLiteral("--win-points: una victoria vale de 1 a %1 puntos, no %2")
            .arg(mostPointsPerWin)
            .arg(points);
    // Only seasons of the league are set: 1935-1941=3 covers 1935, 1936, 1940 and 1941. A later
    // option replaces the points of an earlier one where they overlap.
    for (const QString& season : seasons) {
        if (season >= first && season <= last)
            pointsPerWin.insert(season, points);
    }
    return QString();
}

} // namespace

QString parseResultsRequest(const QStringList& words, ResultsRequest& request) {
    QStringList files;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QLatin1String("--tables") || word == QLatin1String("--win-points")) {
            if (i + 1 >= words.size())
                return QStringLiteral("a %1 le falta su valor").arg(word);
            // Moving i past the value keeps it from being read as a file name or an option.
            const QString& value = words[++i];
            if (word == QLatin1String("--win-points")) {
                if (QString problem = addPointsPerWin(value, request.pointsPerWin);
                    !problem.isEmpty())
                    return problem;
            } else if (!request.finalTablesPath.isEmpty()) {
                return QStringLiteral("--tables solo se da una vez");
            } else {
                request.finalTablesPath = value;
            }
        } else if (word.startsWith(QLatin1String("--"))) {
            return QStringLiteral("opción desconocida «%1»").arg(word);
        } else {
            files.append(word);
        }
    }
    // The two paths are told apart by order alone, matches first and output second, even with
    // options between them.
    if (files.size() != 2)
        return QStringLiteral("results espera <partidos.csv> <salida.mdb>");
    request.matchesPath = files[0];
    request.outputPath = files[1];
    return QString();
}
