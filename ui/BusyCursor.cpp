// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

// Pushes the wait cursor onto Qt's override stack and later pops it, so instances nest.
BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}
