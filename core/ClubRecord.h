// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Value.h"

#include <QString>
#include <optional>

class RecordSet;

// The fields of one club of Equipos.
struct ClubRecord {
    int key = 0;
    QString name;     // nombre: also its crest's file name
    QString fullName; // completo
    Value stadium;    // estadio: also its photo's file name; may be Null
};

// The club of Equipos named `name`; none when no club bears the name.
std::optional<ClubRecord> clubRecord(RecordSet& Equipos, const QString& name);
