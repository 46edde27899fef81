// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The invented clubs of the demo league. An empty completo or estadio is written as Null.
struct DemoClubName {
    QString nombre;
    QString completo;
    QString estadio;
};

// Sixty clubs; the first three are the big clubs that never go down.
const std::vector<DemoClubName>& demoClubNames();

const QStringList& demoGivenNames();
const QStringList& demoSurnames();
