#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int twipsPerInch = 1440;

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int property(const QWidget* widget, const char* name, int fallbackPixels)
{
    const QVariant value = widget->property(name);
    return value.isValid() ? value.toInt() : Twips::fromPixels(fallbackPixels);
}

void apply(QWidget* widget)
{
    widget->setGeometry(Twips::toPixels(Twips::left(widget)), Twips::toPixels(Twips::top(widget)),
                        Twips::toPixels(std::max(0, Twips::width(widget))),
                        Twips::toPixels(std::max(0, Twips::height(widget))));
}

} // namespace

namespace Twips {

int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips * logicalDpi() / twipsPerInch));
}

int fromPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels * twipsPerInch / logicalDpi()));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setProperty("twipsLeft", left);
    widget->setProperty("twipsTop", top);
    widget->setProperty("twipsWidth", width);
    widget->setProperty("twipsHeight", height);
    apply(widget);
}

int left(const QWidget* widget) { return property(widget, "twipsLeft", widget->x()); }
int top(const QWidget* widget) { return property(widget, "twipsTop", widget->y()); }
int width(const QWidget* widget) { return property(widget, "twipsWidth", widget->width()); }
int height(const QWidget* widget) { return property(widget, "twipsHeight", widget->height()); }

void setTop(QWidget* widget, int top)
{
    place(widget, left(widget), top, width(widget), height(widget));
}

void setHeight(QWidget* widget, int height)
{
    place(widget, left(widget), top(widget), width(widget), height);
}

void setSize(QWidget* widget, int width, int height)
{
    place(widget, left(widget), top(widget), width, height);
}

} // namespace Twips
