// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Converts between twips and pixels at the primary screen's logical DPI, and positions widgets by
// twips. The place asked for is kept on the widget as dynamic properties, and every setter goes
// through place(), which stores all four values and then runs apply(). apply() works out the shown
// geometry from those values and any shown bounds, without writing the result back. Pixel rounding
// and clamping therefore never build up in the stored twips.
constexpr int twipsPerInch = 1440;

double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// A widget that was never placed has no such property, so its current pixel geometry is converted
// instead: at 96 DPI, 100 pixels read as 1500 twips.
int property(const QWidget* widget, const char* name, int fallbackPixels) {
    const QVariant value = widget->property(name);
    return value.isValid() ? value.toInt() : Twips::fromPixels(fallbackPixels);
}

void apply(QWidget* widget) {
    int top = Twips::top(widget);
    int height = std::max(0, Twips::height(widget));
    const QVariant minTop = widget->property("twipsShownMinTop");
    if (minTop.isValid()) {
        const int minHeight = widget->property("twipsShownMinHeight").toInt();
        const int maxBottom = widget->property("twipsShownMaxBottom").toInt();
        // The bounds come first: what cannot be shown between them scrolls.
        top = std::max(top, minTop.toInt());
        height = std::min(std::max(height, minHeight), maxBottom - minTop.toInt());
        // With bounds 1000, 500 and 3000, asking for top 2800 and height 300 gives height 500 and
        // a bottom of 3300, so the top moves up to 2500.
        if (top + height > maxBottom)
            top = maxBottom - height;
    }
    widget->setGeometry(Twips::toPixels(Twips::left(widget)), Twips::toPixels(top),
                        Twips::toPixels(std::max(0, Twips::width(widget))),
                        Twips::toPixels(height));
}

} // namespace

namespace Twips {

int toPixels(int twips) {
    return static_cast<int>(std::lround(twips * logicalDpi() / twipsPerInch));
}

int fromPixels(int pixels) {
    return static_cast<int>(std::lround(pixels * twipsPerInch / logicalDpi()));
}

void place(QWidget* widget, TwipsRect place) {
    widget->setProperty("twipsLeft", place.left);
    widget->setProperty("twipsTop", place.top);
    widget->setProperty("twipsWidth", place.width);
    widget->setProperty("twipsHeight", place.height);
    apply(widget);
}

int left(const QWidget* widget) {
    return property(widget, "twipsLeft", widget->x());
}
int top(const QWidget* widget) {
    return property(widget, "twipsTop", widget->y());
}
int width(const QWidget* widget) {
    return property(widget, "twipsWidth", widget->width());
}
int height(const QWidget* widget) {
    return property(widget, "twipsHeight", widget->height());
}

void setTop(QWidget* widget, int top) {
    place(widget, {left(widget), top, width(widget), height(widget)});
}

void setHeight(QWidget* widget, int height) {
    place(widget, {left(widget), top(widget), width(widget), height});
}

void setSize(QWidget* widget, int width, int height) {
    place(widget, {left(widget), top(widget), width, height});
}

void setShownBounds(QWidget* widget, int minTop, int minHeight, int maxBottom) {
    widget->setProperty("twipsShownMinTop", minTop);
    widget->setProperty("twipsShownMinHeight", minHeight);
    widget->setProperty("twipsShownMaxBottom", maxBottom);
    // apply() tests only minTop for presence and then reads the other two, so all three must be
    // stored before this call.
    apply(widget);
}

} // namespace Twips
