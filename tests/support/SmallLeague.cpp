// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallLeague.h"

#include "MemoryTables.h"

// Six small in-memory tables form one league whose rows refer to each other by club key or club
// name. The rows are stored out of order and include near-duplicates, Nulls and irregular keys, so
// sorting, matching and key parsing each have something to get wrong. Tests may depend on the
// exact rows and their order, so a change here can alter expected results elsewhere.
LeagueDatabase smallLeague() {
    LeagueDatabase database;
    // Keys are out of order, and names differ only by accent ("Atlético", "Atletico") or begin
    // with a lower-case or accented letter. "O'Donnell" carries a quote and "Real*" a star, which
    // Access patterns read as a wildcard.
    database.addTable(memoryTable(QStringLiteral("equipos"),
                                  {"#clave", "nombre", "completo", "estadio"},
                                  {{"#1", "Zaragoza", "~", "~"},
                                   {"#7", "Betis", "Real Betis", "Heliópolis"},
                                   {"#12", "Atlético", "Club Atlético", "~"},
                                   {"#70", "Osasuna", "~", "~"},
                                   {"#3", "Ávila", "~", "~"},
                                   {"#4", "Numancia", "~", "~"},
                                   {"#5", "Ñoños", "~", "~"},
                                   {"#6", "athletic", "~", "~"},
                                   {"#8", "Atletico", "~", "~"},
                                   {"#9", "O'Donnell", "~", "~"},
                                   {"#10", "Real*", "~", "~"}}));
    // Each key is 12 characters, but the club parts are padded in several ways: "  7", " 07",
    // "007" and even "7  " with blanks behind. " 7X" is not a number at all. The third and fifth
    // rows are the same pair, 7 and 70, with home and away swapped.
    database.addTable(memoryTable(QStringLiteral("partidos"), {"partido", "#casa", "#fuera"},
                                  {{"199902012007", "#1", "#0"},
                                   {"199901007012", "#2", "#1"},
                                   {"199901  7 70", "#3", "#3"},
                                   {"200001 07012", "#0", "#0"},
                                   {"199901070  7", "#1", "#1"},
                                   {"1999020707  ", "#4", "#0"},
                                   {"199903 7X012", "#0", "#1"}}));
    // Places 10, 2 and 1 sort differently as numbers than as text, where "10" comes before "2".
    // One place is Null, and the last column has Null, empty text and "R".
    database.addTable(
        memoryTable(QStringLiteral("temporad"),
                    {"temporada", "equipo", "#puesto", "#puntos", "#gf", "#gc", "Incidencia"},
                    {{"2000", "Betis", "#10", "#30", "#40", "#50", "~"},
                     {"1999", "Betis", "#2", "#50", "#60", "#30", ""},
                     {"1999", "Atlético", "~", "#0", "#0", "#0", "R"},
                     {"1999", "Osasuna", "#10", "#30", "#40", "#50", "~"},
                     {"1999", "Zaragoza", "#1", "#60", "#70", "#20", "~"}}));
    // Clubs appear here by key, so 12 is Atlético. Pérez scores for two clubs, and "Gómez" and
    // "gómez" differ only in case.
    database.addTable(memoryTable(QStringLiteral("jugador"),
                                  {"temp", "jorn", "#equipo", "nombre", "#gol"},
                                  {{"1999", "02", "#12", "Pérez", "#1"},
                                   {"1999", "01", "#12", "Gómez", "#2"},
                                   {"1999", "01", "#7", "O'Neill", "#1"},
                                   {"2000", "01", "#7", "Pérez", "#1"},
                                   {"1999", "01", "#7", "Pérez", "#1"},
                                   {"1999", "02", "#70", "gómez", "#1"}}));
    // Clubs appear here by name, unlike in the goals. "Pérez" and "perez", or "Núñez" and "Nunez",
    // tell whether a comparison heeds accents, and one row has only a name.
    database.addTable(memoryTable(QStringLiteral("jugadore"), {"nombre", "anos", "equipo"},
                                  {{"Pérez", "1999", "Betis"},
                                   {"perez", "1999", "Betis"},
                                   {"Gómez", "1999", "Atlético"},
                                   {"Pérez", "~", "~"},
                                   {"Núñez", "2000", "Betis"},
                                   {"Nunez", "1999", "Betis"},
                                   {"O'Neill", "1999", "Betis"},
                                   {"Ñandú", "1999", "Betis"}}));
    // Stored from place 10 up to place 1, so rows in stored order are easy to tell from sorted
    // ones.
    database.addTable(memoryTable(QStringLiteral("tempotot"),
                                  {"#puesto", "equipo", "#puntos", "#gf", "#gc", "#temporadas"},
                                  {{"#10", "Osasuna", "#100", "#90", "#80", "#5"},
                                   {"#2", "Betis", "#300", "#290", "#280", "#20"},
                                   {"#1", "Zaragoza", "#400", "#390", "#380", "#30"}}));
    return database;
}
