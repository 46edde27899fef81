// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QStyleOptionHeaderV2>
#include <vector>

// A header whose sections hold plain texts, each measured once and its size kept: a grid
// filled anew with the same names and numbers measures none of them again, where the view
// measures every section each time it lays the grid out. A section with an icon or a font of
// its own, or the sort indicator, is measured the usual way.
//
// Each such section is painted once for its text, size and state, and its picture kept: the
// grid's rows and columns show mostly the same clubs from one filling to the next. A section
// whose picture would not cover it whole is painted the usual way each time.
class KeptSizeHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit KeptSizeHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Paints the sections in view where nothing shows, keeping their pictures as a paint of
    // the header would, so that its next paint on screen draws them from those pictures.
    void keepPictures() const;
    // Measures sections of these plain texts ahead, as the header measures a section of one.
    void keepSizes(const QStringList& texts) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // What decides a section's picture besides its text.
    struct Look {
        QSize size;
        QStyle::State state;
        QStyleOptionHeader::SectionPosition position = QStyleOptionHeader::Middle;
        QStyleOptionHeader::SelectedPosition selectedPosition = QStyleOptionHeader::NotAdjacent;
        Qt::Alignment textAlignment;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::TextElideMode elideMode = Qt::ElideNone;
        bool dragTarget = false;
        QFont font;
        QPalette palette;
        int hints = 0;
        qreal pixelRatio = 1;
        bool operator==(const Look& other) const;
    };
    struct Picture {
        Look look;
        QImage image; // null for a section painted the usual way
    };

    bool plain(const QStyleOptionHeaderV2& option, const QPainter* painter) const;

    mutable QHash<QString, QSize> m_sizes;
    mutable QHash<QString, std::vector<Picture>> m_pictures;
    mutable int m_pictureCount = 0;
};
