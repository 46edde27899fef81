// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColumnHeader.h"

#include "ui/Twips.h"

#include <QPainter>

// Paints the label's words at separate left edges, given in twips; while no edges are set, QLabel
// paints the text as usual.
void ColumnHeader::setWordLefts(std::vector<int> lefts) {
    m_lefts = std::move(lefts);
    update();
}

void ColumnHeader::paintEvent(QPaintEvent* event) {
    if (m_lefts.empty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QStringList words = text().split(u' ', Qt::SkipEmptyParts);
    // Words and edges pair by position: with three words and two edges, the third word is not
    // drawn.
    const auto shown = std::min(static_cast<std::size_t>(words.size()), m_lefts.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const int x = Twips::toPixels(m_lefts[i]);
        painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         words[static_cast<qsizetype>(i)]);
    }
}
