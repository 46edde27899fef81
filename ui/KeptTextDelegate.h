// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/KeptByText.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRectF>
#include <QStaticText>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <vector>

// Paints an item's text from a layout kept by its text, for views that show the same short
// texts over and over (scores, numbers, names): laying a text out is most of what painting
// an item costs. The item's background, check box, selection and focus are painted as the
// style paints them, and the text where the style places it, cut short as the style cuts a text
// that does not fit; an item with an icon, or a check box with the focus, is painted the usual
// way.
//
// What each item would cost on top of its text is spared where it changes no pixel: the text
// is clipped to its item only when its ink may leave it, the background only asked of the
// style when the style paints one for such an item, and the painter's font and pen set only
// when the item wants others than the item before it left there.
class KeptTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The style's size for an item, kept by its text: a list laid out anew asks it again.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Lays out texts ahead of their first paint in `font`, and pictures them in `colour` at
    // `ratio` device pixels to a pixel, placed `across` an item, so that painting them finds
    // their layouts and pictures kept.
    void keepLayouts(const QStringList& texts, const QFont& font, const QColor& colour, qreal ratio,
                     Qt::Alignment across) const;

    // The colour of the plain items' texts of `view`, as it stands.
    static QColor textColour(const QWidget* view);

    // The space the style leaves on each side of an item's text.
    static int textMargin(const QWidget* widget);

private:
    struct Kept {
        quint64 id = 0; // which layout, for its pictures
        QStaticText layout;
        // Where the glyphs' pixels may fall, from the layout's top left.
        QRectF ink;
    };
    // An item's background as the style paints it for items of one kind and size.
    struct Panel {
        const QStyle* style;
        const QWidget* widget;
        QStyle::State state;
        QStyleOptionViewItem::ViewItemFeatures features;
        QStyleOptionViewItem::ViewItemPosition position;
        QSize size;
        QPalette palette;
        bool painted;
    };
    // A check box as the style paints it, for boxes of one look.
    struct CheckLook {
        const QStyle* style;
        const QWidget* widget;
        QStyle::State state;
        QSize size;
        QPalette palette;
        int ratio;
    };
    struct CheckPicture {
        CheckLook look;
        QImage image;
    };
    // A check box item's rectangles, from its top left, for items of one text and geometry.
    struct CheckPlaces {
        QRect text;
        QRect check;
    };
    // What, besides its text, decides an item's size and where the style places its parts.
    struct Geometry {
        const QStyle* style = nullptr;
        const QWidget* widget = nullptr;
        QSize size;
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::Alignment displayAlignment;
        Qt::Alignment decorationAlignment;
        QStyleOptionViewItem::Position decorationPosition = QStyleOptionViewItem::Left;
        QSize decorationSize;
        Qt::TextElideMode elideMode = Qt::ElideNone;
        bool showDecorationSelected = false;
        bool operator==(const Geometry&) const = default;
    };

    // What, besides its text, decides how a text is cut short.
    struct Cut {
        QFont font;
        int width = 0;
        Qt::TextElideMode mode = Qt::ElideRight;
        bool operator==(const Cut&) const = default;
    };

    const Kept& layoutOf(const QString& text, const QFont& font) const;
    // A text cut short to `width` as the style cuts it: measured once a text.
    QString elided(const QString& text, const QFont& font, Qt::TextElideMode mode, int width) const;
    // Draws an item's text from its picture where one stands for its glyphs; false where not.
    // Whether a picture drawn with `painter` lands pixel for pixel as its painting would.
    static bool drawsPixelForPixel(const QPainter* painter);
    static bool drawsPicture(QPainter* painter, const Kept& kept, QPointF at, const QColor& colour,
                             const QFont& font);
    // Draws the check box of `check` within `item`, from a picture kept for its look.
    void drawCheck(QPainter* painter, const QStyleOptionViewItem& check, const QRect& item,
                   const QStyle* style) const;
    bool paintsPanel(const QStyleOptionViewItem& option, const QStyle* style) const;
    CheckPlaces checkPlaces(const QStyleOptionViewItem& option, const QStyle* style) const;
    static Geometry geometryOf(const QStyleOptionViewItem& option, const QStyle* style);

    // The texts a view repeats are few, in one font or two (its flagged rows in bold).
    mutable KeptByText<QFont, Kept> m_layouts;
    mutable KeptByText<Cut, QString> m_elided;
    mutable std::vector<Panel> m_panels;
    mutable std::vector<CheckPicture> m_checks;
    // The check box items' places, by their texts, for the geometry they were measured in.
    mutable Geometry m_checkGeometry;
    mutable QHash<QString, CheckPlaces> m_checkPlaces;
    // The items' sizes, by their texts, for each of the few geometries they were measured in
    // (a view asks with its items' options and with its own, in a flagged font and not).
    mutable KeptByText<Geometry, QSize> m_sizes;
};
