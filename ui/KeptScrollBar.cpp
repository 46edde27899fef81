// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptScrollBar.h"

#include "ui/OpaquePicture.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

// Paints a scroll bar from kept pictures where it can. paintEvent() describes the bar's present
// state as a Look, searches the pictures for an equal one, and has the style draw a new picture
// when there is none. Presses, hovering and fractional pixel ratios go round the pictures to the
// base class, and a change of style or palette drops them all.
KeptScrollBar::KeptScrollBar(Qt::Orientation orientation, std::size_t looks, QWidget* parent)
    : QScrollBar(orientation, parent)
    , m_looks(looks) {}

void KeptScrollBar::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatio();
    // Pictures are drawn pixel for pixel, at a whole ratio only.
    if (m_pressed || underMouse() || std::floor(ratio) != ratio) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // All parts are drawn and none is active, so a picture never holds a lit part.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const Look look{size(),
                    option.minimum,
                    option.maximum,
                    option.sliderPosition,
                    option.sliderValue,
                    option.pageStep,
                    option.singleStep,
                    option.upsideDown,
                    option.state,
                    option.direction,
                    option.palette,
                    ratio};
    auto found = std::find_if(m_pictures.begin(), m_pictures.end(),
                              [&look](const Picture& picture) { return picture.look == look; });
    if (found == m_pictures.end()) {
        // At the bound all pictures go at once: with 8 looks allowed, the ninth empties the store
        // and is then kept alone.
        if (m_pictures.size() >= m_looks)
            m_pictures.clear();
        // The image is in device pixels: a bar of 16 by 200 at ratio 2 needs 32 by 400. Setting
        // the ratio on it lets the style go on drawing in the bar's own coordinates.
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            // As a painter begun on the bar itself.
            QPainter painter(&image);
            // The inner block ends this painter before the image is moved away below.
            painter.setPen(palette().color(foregroundRole()));
            painter.setBrush(palette().brush(backgroundRole()));
            painter.setFont(font());
            painter.setLayoutDirection(layoutDirection());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        }
        // A null result is kept as well, so a look that cannot be shown from a picture is not
        // drawn again just to find that out.
        m_pictures.push_back({look, opaquePicture(std::move(image))});
        found = m_pictures.end() - 1;
        // A style that covers the bar whole leaves nothing of what is behind it to paint: the
        // bar's updates, and its showing when a list outgrows its height, then repaint the bar
        // alone rather than the frames and lists under it too.
        setAttribute(Qt::WA_OpaquePaintEvent, !found->image.isNull());
    }
    if (found->image.isNull()) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, found->image);
}

void KeptScrollBar::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void KeptScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    // The flag falls only after the base class has handled the release; the update then lets the
    // bar be painted from a picture again.
    m_pressed = false;
    update();
}

void KeptScrollBar::changeEvent(QEvent* event) {
    // The style is no part of a Look, so pictures drawn by the former one would still match.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        m_pictures.clear();
    QScrollBar::changeEvent(event);
}

bool KeptScrollBar::Look::operator==(const Look& other) const {
    // Everything the style was given to draw from must be compared, or a bar could show another
    // state's picture. The palette comes last, with the cheap test for shared data before the full
    // comparison.
    return size == other.size && minimum == other.minimum && maximum == other.maximum &&
           position == other.position && value == other.value && pageStep == other.pageStep &&
           singleStep == other.singleStep && upsideDown == other.upsideDown &&
           state == other.state && direction == other.direction && pixelRatio == other.pixelRatio &&
           (palette.isCopyOf(other.palette) || palette == other.palette);
}
