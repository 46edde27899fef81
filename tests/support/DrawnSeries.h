// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class Chart;
class QXYSeries;

// The series a chart shows now, lines' pieces and marks, in the order they were added: those
// with points, and those named in the legend (a line with no point still is), once the event
// loop has run, as the user sees them.
QList<QXYSeries*> drawnSeries(Chart& chart);
// The names the legend shows, in its order.
QStringList legendNames(Chart& chart);
