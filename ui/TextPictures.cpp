// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextPictures.h"

#include <QPainter>
#include <QStaticText>
#include <QtMath>

namespace {
// The pictures of the texts in view of a large screen, and of some more besides: a 1920 x 1080
// screen whose every pixel were text would take 8 MB of pictures, and the views' texts cover a
// fraction of it, a list's row of short text about 4 kB.
constexpr qsizetype boundBytes = 8 * 1024 * 1024;
} // namespace

TextPictures::TextPictures(qsizetype bound)
    : m_pictures(bound) {}

TextPictures& TextPictures::shared() {
    static TextPictures pictures(boundBytes);
    return pictures;
}

const TextPictures::Picture* TextPictures::make(const Key& key, const QStaticText& layout,
                                                const QFont& font, const QColor& colour,
                                                const QRectF& ink) {
    if (const Picture* kept = m_pictures.object(key))
        return kept;
    const qreal dx = key.fraction / 64.0;
    const QRectF at = ink.translated(dx, 0);
    const QPoint topLeft(qFloor(at.left()), qFloor(at.top()));
    const QSize size(qCeil(at.right()) - topLeft.x(), qCeil(at.bottom()) - topLeft.y());
    const qsizetype cost = qsizetype(size.width()) * size.height() * key.ratio * key.ratio * 4;
    if (size.isEmpty() || cost > bound() / 16)
        return nullptr;
    auto* picture =
        new Picture{topLeft, QImage(size * key.ratio, QImage::Format_ARGB32_Premultiplied)};
    picture->image.setDevicePixelRatio(key.ratio);
    picture->image.fill(Qt::transparent);
    {
        QPainter painter(&picture->image);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawStaticText(QPointF(dx - topLeft.x(), -topLeft.y()), layout);
    }
    m_pictures.insert(key, picture, picture->image.sizeInBytes());
    return picture;
}

std::pair<int, int> TextPictures::placeOf(qreal left) {
    const int whole = qFloor(left);
    return {whole, qRound((left - whole) * 64)};
}
