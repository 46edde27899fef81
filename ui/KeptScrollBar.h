// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <vector>

// A scroll bar painted once for each look (size, range, position and state) and its picture
// kept: a grid filled with seasons of a few sizes shows the same few bars again and again, and
// the style's painting of a bar costs many times the drawing of its picture. A bar under the
// mouse or pressed, whose parts the style may light, or whose picture would not cover it
// whole, is painted the usual way.
class KeptScrollBar : public QScrollBar {
    Q_OBJECT
public:
    // Keeps the pictures of up to `looks` looks, the most a bar shows again and again.
    KeptScrollBar(Qt::Orientation orientation, std::size_t looks, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Look {
        QSize size;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int value = 0;
        int pageStep = 0;
        int singleStep = 0;
        bool upsideDown = false;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QPalette palette;
        qreal pixelRatio = 1;
        bool operator==(const Look& other) const;
    };
    struct Picture {
        Look look;
        QImage image; // null for a look painted the usual way
    };

    std::size_t m_looks;
    std::vector<Picture> m_pictures;
    bool m_pressed = false;
};
