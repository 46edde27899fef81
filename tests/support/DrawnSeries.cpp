// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DrawnSeries.h"

#include "ui/Chart.h"

#include <QCoreApplication>
#include <QLegendMarker>
#include <QXYSeries>

namespace {

// Reads back from a chart what it displays. Both queries first let pending events run, so that
// changes still queued reach the series and the legend before their visibility is read.
bool inLegend(Chart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.chart()->legend()->markers(series)) {
        if (marker->isVisible())
            return true;
    }
    return false;
}

} // namespace

QList<QXYSeries*> drawnSeries(Chart& chart) {
    QCoreApplication::processEvents();
    QList<QXYSeries*> drawn;
    for (QAbstractSeries* each : chart.chart()->series()) {
        // The cast is not checked: every series in the chart has to be a QXYSeries.
        auto* series = static_cast<QXYSeries*>(each);
        if (series->isVisible() && (series->count() > 0 || inLegend(chart, series)))
            drawn.append(series);
    }
    return drawn;
}

QStringList legendNames(Chart& chart) {
    QCoreApplication::processEvents();
    QStringList names;
    for (QLegendMarker* marker : chart.chart()->legend()->markers()) {
        if (marker->isVisible())
            names.append(marker->label());
    }
    return names;
}
