// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptSizeHeader.h"

#include "ui/OpaquePicture.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Spares a table header repeated measuring and painting by keeping, for each section text, its
// size and its pictures. sectionSizeFromContents() and paintSection() fill the stores as sections
// are asked for; keepSizes() and keepPictures() fill them ahead of need. Sections that are more
// than plain text go to QHeaderView, and a change of font or style empties both stores.
KeptSizeHeader::KeptSizeHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    // As a table view's own headers are.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize KeptSizeHeader::sectionSizeFromContents(int logicalIndex) const {
    const QAbstractItemModel* headers = model();
    // The store is keyed by text alone, so a section whose size also depends on a sort arrow, an
    // icon or a font of its own is measured afresh.
    if (!headers || isSortIndicatorShown() ||
        headers->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid() ||
        headers->headerData(logicalIndex, orientation(), Qt::FontRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString text = headers->headerData(logicalIndex, orientation()).toString();
    auto kept = m_sizes.constFind(text);
    if (kept == m_sizes.constEnd())
        kept = m_sizes.insert(text, QHeaderView::sectionSizeFromContents(logicalIndex));
    return *kept;
}

void KeptSizeHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    if (!plain(option, painter)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    // Holds what besides the text can change a section's drawing. Its position in the header is
    // left out, so equal sections at different places share one picture.
    const Look look{rect.size(),
                    option.state,
                    option.position,
                    option.selectedPosition,
                    option.textAlignment,
                    option.direction,
                    option.textElideMode,
                    option.isSectionDragTarget,
                    painter->font(),
                    option.palette,
                    static_cast<int>(painter->renderHints()),
                    ratio};
    std::vector<Picture>& pictures = m_pictures[option.text];
    auto found = std::find_if(pictures.begin(), pictures.end(),
                              [&look](const Picture& picture) { return picture.look == look; });
    if (found == pictures.end()) {
        // A bound, as grids of other clubs come and go: a row's picture is some 13 KB at
        // 1x, and a season's grid has some forty sections.
        if (m_pictureCount >= 256) {
            // This also destroys the vector that `pictures` refers to, which is why the text is
            // looked up anew below. The count covers all texts together: picture 257 empties the
            // store and becomes the first of a new one.
            m_pictures.clear();
            m_pictureCount = 0;
        }
        QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter section(&image);
            // The new painter takes over the font, hints and direction of the one it stands in
            // for, so the picture comes out as direct painting would.
            section.setFont(painter->font());
            section.setRenderHints(painter->renderHints());
            section.setLayoutDirection(painter->layoutDirection());
            // Moves the section to the image's corner: one at (0, 60) is drawn at (0, 0), though
            // the base class still gets its real rectangle.
            section.translate(-rect.topLeft());
            QHeaderView::paintSection(&section, rect, logicalIndex);
        }
        std::vector<Picture>& kept = m_pictures[option.text];
        // May be a null image; it is kept too, and tells later paints of this look to go straight
        // to the base class.
        kept.push_back({look, opaquePicture(std::move(image))});
        ++m_pictureCount;
        found = kept.end() - 1;
    }
    if (found->image.isNull())
        QHeaderView::paintSection(painter, rect, logicalIndex);
    else
        painter->drawImage(rect.topLeft(), found->image);
}

// Measures texts before any section shows them, so that sectionSizeFromContents() later finds them
// by text. The sizes must equal what the base class would give, as the two kinds of entry are not
// told apart.
void KeptSizeHeader::keepSizes(const QStringList& texts) const {
    // The style and its font may not be applied to a widget before it is first shown; measuring
    // without them could keep wrong sizes.
    ensurePolished();
    // As the view measures a section: its option, with the header's font in bold.
    QStyleOptionHeader option;
    initStyleOption(&option);
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    for (const QString& text : texts) {
        if (m_sizes.contains(text))
            continue;
        option.text = text;
        m_sizes.insert(text,
                       style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this));
    }
}

// Paints the sections now in sight onto an image that is then thrown away; what remains are the
// pictures paintSection() keeps on the way. The next real paint finds them only if its looks are
// equal, so ratio, font and direction are set as for the viewport.
void KeptSizeHeader::keepPictures() const {
    const QWidget* port = viewport();
    const bool across = orientation() == Qt::Horizontal;
    const int length = across ? port->width() : port->height();
    // Negative when no section lies at the viewport's start, as in an empty header.
    const int first = visualIndexAt(0);
    if (first < 0 || length <= 0)
        return;
    // Sections may end before the viewport does: five of 20 pixels in a viewport of 150 leave
    // nothing at 149, so the last is count() - 1 = 4.
    const int last = visualIndexAt(length - 1) < 0 ? count() - 1 : visualIndexAt(length - 1);
    const qreal ratio = port->devicePixelRatioF();
    QImage unseen(port->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    unseen.setDevicePixelRatio(ratio);
    // As the header's paint begins its painter on the viewport.
    QPainter painter(&unseen);
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    for (int visual = first; visual <= last; ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int position = sectionViewportPosition(logical);
        const QRect rect = across ? QRect(position, 0, sectionSize(logical), port->height())
                                  : QRect(0, position, port->width(), sectionSize(logical));
        // Keeps whatever one section changes on the painter from reaching the next one's look.
        painter.save();
        paintSection(&painter, rect, logical);
        painter.restore();
    }
}

bool KeptSizeHeader::plain(const QStyleOptionHeaderV2& option, const QPainter* painter) const {
    const qreal ratio = painter->device()->devicePixelRatio();
    // Pictures are drawn pixel for pixel: a painter that scales or turns, or a ratio of a
    // fraction of a pixel, has each section painted the usual way.
    return option.icon.isNull() && option.sortIndicator == QStyleOptionHeader::None &&
           painter->worldTransform().type() <= QTransform::TxTranslate &&
           std::floor(ratio) == ratio;
}

bool KeptSizeHeader::Look::operator==(const Look& other) const {
    // The cheap fields are compared first; the font and the palette, the costliest, come last.
    return size == other.size && state == other.state && position == other.position &&
           selectedPosition == other.selectedPosition && textAlignment == other.textAlignment &&
           direction == other.direction && elideMode == other.elideMode &&
           dragTarget == other.dragTarget && hints == other.hints &&
           pixelRatio == other.pixelRatio && font == other.font &&
           (palette.isCopyOf(other.palette) || palette == other.palette);
}

void KeptSizeHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Sizes and pictures must go before the base class handles the event, so that any
        // measuring it sets off starts from empty stores. A palette change needs no clearing,
        // since the palette is part of each look and does not affect sizes.
        m_sizes.clear();
        m_pictures.clear();
        m_pictureCount = 0;
    }
    QHeaderView::changeEvent(event);
}
