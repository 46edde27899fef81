// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reads a whole CSV file as UTF-8 text. On a problem returns "file:line: reason" (or
// "file: reason" when no line is to blame) in Spanish, naming the file as `shownName`;
// returns "" and fills `text` otherwise. A sequence cut short at the end of the file is a
// problem too, not a character quietly dropped.
QString readCsvText(const QString& path, const QString& shownName, QString& text);

// Why a text cannot be stored as a name or a value of the database, in Spanish, or "":
// a NUL, the invisible U+FEFF, or a character beyond the Basic Multilingual Plane, which the
// file's UCS-2 text cannot hold.
QString storedTextProblem(QStringView text);
