// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/writer/JetWriter.h"

#include <QString>
#include <QStringList>

// Small league files in one Jet version, written by our writer, to start the reader's fuzzing
// from: the six tables empty, a few rows of every kind of value, and the hostile names. Each
// is a few dozen pages, so that mutations land in pages the reader looks at.
// Writes them into folder (which exists) and returns their paths; a league the version cannot
// hold (Jet3 text has no "⚽") is left out.
QStringList writeFuzzSeeds(const QString& folder, JetVersion version);
