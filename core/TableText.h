// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A table as text for other programs: its rows in order, the header row first. A tab or a
// line break inside an item becomes a blank, so every row stays one line.
namespace TableText {

using Rows = QList<QStringList>;

// Tab-separated, one line per row, as spreadsheets paste it.
QString tsv(const Rows& rows);
// Comma-separated in UTF-8, an item quoted when it holds a comma, a quote or a leading or
// trailing blank (quotes doubled); lines end in CRLF.
QByteArray csv(const Rows& rows);

} // namespace TableText
