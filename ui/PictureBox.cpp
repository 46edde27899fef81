// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureBox.h"

#include "ui/Twips.h"

#include <QPainter>

// Keeps the loaded picture at full size beside a copy scaled for drawing. A change of picture or
// stretch goes through showPicture(), which drops the scaled copy and asks for a repaint;
// paintEvent() makes the copy again when its size in device pixels no longer fits.
PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QString& path) {
    m_path = path;
    m_picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (m_picture.isNull())
        m_path.clear();
    showPicture();
}

void PictureBox::clearPicture() {
    setPicture(QString());
}

void PictureBox::setStretch(bool stretch) {
    m_stretch = stretch;
    showPicture();
}

void PictureBox::showPicture() {
    m_scaled = QPixmap();
    if (!m_picture.isNull() && !m_stretch)
        Twips::setSize(this, Twips::fromPixels(m_picture.width()),
                       Twips::fromPixels(m_picture.height()));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    const QSize shown = m_stretch ? size() : m_picture.size();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(shown) * ratio).toSize();
    // A 100 x 80 control at ratio 1.5 needs 150 x 120 pixels; a resize or another screen's ratio
    // changes that and forces a new scaling.
    if (m_scaled.size() != pixels) {
        m_scaled = pixels == m_picture.size()
                       ? m_picture
                       : m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}
