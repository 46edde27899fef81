// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WorkedFixtureExample.h"

namespace WorkedFixtureExample {

// The blanks at the ends and the double ones are part of the labels.
QStringList summaryLabels() {
    return {
        "Jugados ",
        "Ganados Betis",
        "Empates             ",
        "Ganados Sevilla",
        "Goles de  Betis",
        "Goles de  Sevilla",
        " ",
        "Mejores Rachas",
        " ",
        "Victoria de Betis",
        "Empates     ",
        "Victoria de Sevilla",
        "Sin Vict de Betis",
        "Sin Vict de Sevilla",
        "Marcando Betis",
        "Sin Marcar Betis",
        "Marcando Sevilla",
        "Sin Marcar Sevilla",
    };
}

// Entry for entry beside summaryLabels(): Betis wins 2 of 4, hence "2 - 50 %", and scores 2 + 0 +
// 1 + 1 = 4; the blanks stand beside the separators and the heading.
QStringList summaryValues() {
    return {
        "4", "2 - 50 %", "1 - 25 %", "1 - 25 %", "4", "4", " ", " ", " ",
        "1", "1",        "1",        "2",        "2", "2", "1", "1", "1",
    };
}

} // namespace WorkedFixtureExample
