// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GlyphWarmUp.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <utility>

namespace {

constexpr double metersPerInch = 0.0254;
// A glyph is kept for each quarter of a pixel it may start at across: texts laid out by their
// exact widths start anywhere.
constexpr int subPixelSteps = 4;

void addOnce(QList<QFont>& fonts, const QFont& font) {
    if (!fonts.contains(font))
        fonts.append(font);
}

} // namespace

GlyphWarmUp::GlyphWarmUp(const QWidget& window, QString characters)
    : m_characters(std::move(characters))
    , m_pixelRatio(window.devicePixelRatioF())
    // Drawn at the window's resolution, the fonts are the ones its widgets paint with.
    , m_dotsPerMeterX(static_cast<int>(std::lround(window.logicalDpiX() / metersPerInch)))
    , m_dotsPerMeterY(static_cast<int>(std::lround(window.logicalDpiY() / metersPerInch))) {
    // Every window's widgets: a list that pops up is a window of its own.
    for (const QWidget* widget : QApplication::allWidgets())
        addOnce(m_fonts, widget->font());
    for (qsizetype i = 0, plain = m_fonts.size(); i < plain; ++i) {
        QFont bold = m_fonts[i];
        bold.setBold(true);
        addOnce(m_fonts, bold);
    }
}

bool GlyphWarmUp::warmNext() {
    if (m_fonts.isEmpty() || m_characters.isEmpty())
        return false;
    const QFont font = m_fonts.takeFirst();
    const QFontMetricsF metrics(font);
    // A few characters at a time, over one another on a small image: only the glyphs are kept.
    constexpr qsizetype chunk = 16;
    const QSizeF size(metrics.maxWidth() * chunk + 2, metrics.height() + 2);
    QImage image((size * m_pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_pixelRatio);
    image.setDotsPerMeterX(m_dotsPerMeterX);
    image.setDotsPerMeterY(m_dotsPerMeterY);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    for (qsizetype from = 0; from < m_characters.size(); from += chunk) {
        const QString characters = m_characters.mid(from, chunk);
        for (int step = 0; step < subPixelSteps; ++step)
            painter.drawText(
                QPointF(1 + static_cast<double>(step) / subPixelSteps, metrics.ascent()),
                characters);
    }
    return !m_fonts.isEmpty();
}
