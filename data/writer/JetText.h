// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/writer/JetWriter.h"

#include <QByteArray>
#include <QString>

// Appends a text as the format stores it: UTF-16LE for Jet4, Windows-1252 for Jet3.
// Returns why it cannot when the text holds a character the format (or libmdb's reading of
// it) would not give back; `out` is then left as it was.
QString appendJetText(const QString& text, JetVersion version, QByteArray& out);
