// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Condition.h"
#include "data/RecordSet.h"
#include "data/Table.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

// Small in-memory tables for tests, written as text cells.

// "~" is Null, "#12" the number 12, anything else the text itself.
Value cellValue(const QString& cell);

// A value as tests compare it: Null "~", a number in plain digits, a text as it is.
QString shownValue(const Value& value);

// A table from a header ("#" before the name of a numeric column) and rows of cells.
Table memoryTable(const QString& name, const QStringList& header, const QList<QStringList>& rows);

// The fields of every row, joined by '|', walking from the first row to the end.
QStringList walkRows(RecordSet& records, const QStringList& fields);

// The fields of the rows that a first search and then next searches find, until no-match.
QStringList findRows(RecordSet& records, const Condition& condition, const QStringList& fields);

Q_DECLARE_METATYPE(Condition)
