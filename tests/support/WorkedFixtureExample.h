// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The worked example of a fixture's history: four meetings of Betis at home to Sevilla ending
// 2-1, 0-0, 1-3 and 1-0, and the eighteen summary rows they give.
namespace WorkedFixtureExample {

QStringList summaryLabels();
QStringList summaryValues();

} // namespace WorkedFixtureExample
