// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptTextDelegate.h"

#include "ui/TextPictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>

void KeptTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const bool checkable = opt.features & QStyleOptionViewItem::HasCheckIndicator;
    const auto usual = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if ((opt.features & usual) || (checkable && (opt.state & QStyle::State_HasFocus)) ||
        opt.text.contains(QChar::LineSeparator) || opt.text.contains(u'\n')) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int margin = textMargin(widget);
    const CheckPlaces places = checkable ? checkPlaces(opt, style) : CheckPlaces();
    // Beside the check box, where the style puts an item's text.
    const QRect text = checkable ? places.text : opt.rect;
    const QRect area = text.adjusted(margin, 0, -margin, 0);
    const Kept* kept = opt.text.isEmpty() ? nullptr : &layoutOf(opt.text, opt.font);
    // The style places a text it cuts short by the whole text's height.
    const qreal height = kept ? kept->layout.size().height() : 0;
    if (kept && kept->layout.size().width() > area.width() && opt.textElideMode != Qt::ElideNone)
        kept = &layoutOf(elided(opt.text, opt.font, opt.textElideMode, area.width()), opt.font);
    if (kept && kept->layout.size().width() > area.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    if (paintsPanel(opt, style))
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (checkable) {
        // As the style draws an item's check box: within the item, never with the focus.
        QStyleOptionViewItem check = opt;
        check.rect = places.check;
        check.state &= ~QStyle::State_HasFocus;
        check.state |= opt.checkState == Qt::Checked            ? QStyle::State_On
                       : opt.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                                : QStyle::State_Off;
        drawCheck(painter, check, opt.rect, style);
    }
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = opt.palette.color(
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
            opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    if (!kept)
        return;
    // Placed as the style places an item's text: across the whole text area by its exact
    // width, down by whole pixels.
    const QSizeF size = kept->layout.size();
    const QRect rows = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                           QSize(area.width(), qCeil(height)), area);
    const Qt::Alignment across =
        QStyle::visualAlignment(opt.direction, opt.displayAlignment) & Qt::AlignHorizontal_Mask;
    const qreal left = across & Qt::AlignRight     ? area.right() + 1 - size.width()
                       : across & Qt::AlignHCenter ? area.left() + (area.width() - size.width()) / 2
                                                   : area.left();
    const QPointF at(left, rows.top());
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    // Within the item, as the style keeps it: an accent above a capital stays in its row.
    const bool clipped = !QRectF(opt.rect).contains(kept->ink.translated(at));
    if (clipped) {
        painter->save();
        painter->setClipRect(opt.rect);
    }
    const QColor colour = opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    // A selected item is one of few: its text is painted as glyphs, not kept as a picture.
    if ((opt.state & QStyle::State_Selected) ||
        !drawsPicture(painter, *kept, at, colour, opt.font)) {
        // Most items of a view are in one font: setting it again would cost as much as the rest.
        if (painter->font() != opt.font)
            painter->setFont(opt.font);
        // The text is filled with the pen's brush, all there is to a pen for it.
        const QPen& pen = painter->pen();
        if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern ||
            pen.color() != colour)
            painter->setPen(colour);
        painter->drawStaticText(at, kept->layout);
    }
    if (clipped)
        painter->restore();
}

QSize KeptTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText))
        return QStyledItemDelegate::sizeHint(option, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const Geometry geometry = geometryOf(opt, style);
    QHash<QString, QSize>& byText = m_sizes.of(geometry);
    auto found = byText.constFind(opt.text);
    if (found == byText.constEnd())
        found = byText.insert(
            opt.text, style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget));
    return *found;
}

QColor KeptTextDelegate::textColour(const QWidget* view) {
    const QPalette::ColorGroup group = !view->isEnabled()       ? QPalette::Disabled
                                       : view->isActiveWindow() ? QPalette::Normal
                                                                : QPalette::Inactive;
    return view->palette().color(group, QPalette::Text);
}

int KeptTextDelegate::textMargin(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void KeptTextDelegate::keepLayouts(const QStringList& texts, const QFont& font,
                                   const QColor& colour, qreal ratio, Qt::Alignment across) const {
    const bool pictured = ratio == qFloor(ratio);
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        const Kept& kept = layoutOf(text, font);
        if (!pictured)
            continue;
        // Where the text's left edge falls in an item of whole pixels: centred, by whether the
        // item's width is even or odd.
        const qreal width = kept.layout.size().width();
        std::array<qreal, 2> lefts = {0, 0};
        if (across & Qt::AlignRight)
            lefts = {1 - width, 1 - width};
        else if (across & Qt::AlignHCenter)
            lefts = {-width / 2, (1 - width) / 2};
        for (const qreal left : lefts) {
            const TextPictures::Key key{kept.id, colour.rgba(), TextPictures::placeOf(left).second,
                                        static_cast<int>(ratio)};
            TextPictures::shared().make(key, kept.layout, font, colour, kept.ink);
        }
    }
}

bool KeptTextDelegate::drawsPixelForPixel(const QPainter* painter) {
    // On a raster, at whole pixels, moved by whole pixels alone, and blended as the style's own
    // painting is: a picture made of it lands on the very pixels the painting would.
    const QPaintEngine* engine = painter->paintEngine();
    const QTransform& transform = painter->worldTransform();
    const qreal ratio = painter->device()->devicePixelRatio();
    return engine && engine->type() == QPaintEngine::Raster &&
           transform.type() <= QTransform::TxTranslate &&
           transform.dx() == qFloor(transform.dx()) && transform.dy() == qFloor(transform.dy()) &&
           ratio == qFloor(ratio) && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool KeptTextDelegate::drawsPicture(QPainter* painter, const Kept& kept, QPointF at,
                                    const QColor& colour, const QFont& font) {
    // A picture stands for the glyphs where it lands on whole pixels, as antialiased glyphs.
    if (!drawsPixelForPixel(painter) || at.y() != qFloor(at.y()) ||
        !(painter->renderHints() & QPainter::TextAntialiasing))
        return false;
    const qreal ratio = painter->device()->devicePixelRatio();
    const auto [whole, fraction] = TextPictures::placeOf(at.x());
    const TextPictures::Key key{kept.id, colour.rgba(), fraction, static_cast<int>(ratio)};
    const TextPictures::Picture* picture =
        TextPictures::shared().make(key, kept.layout, font, colour, kept.ink);
    if (!picture)
        return false;
    painter->drawImage(QPoint(whole, qFloor(at.y())) + picture->offset, picture->image);
    return true;
}

const KeptTextDelegate::Kept& KeptTextDelegate::layoutOf(const QString& text,
                                                         const QFont& font) const {
    QHash<QString, Kept>& layouts = m_layouts.of(font);
    auto found = layouts.find(text);
    if (found == layouts.end()) {
        // Pictures of a layout are known by its number, never that of another layout.
        static quint64 laidOut = 0;
        Kept kept;
        kept.id = ++laidOut;
        kept.layout.setText(text);
        kept.layout.setTextFormat(Qt::PlainText);
        kept.layout.prepare(QTransform(), font);
        const QFontMetricsF metrics(font);
        // The glyphs stand on the font's baseline, a pixel on each side for the edges their
        // smoothing adds; a line taller than the font's holds glyphs of a taller font, which
        // may move the baseline down by as much as the line is taller.
        const qreal taller = std::max(0.0, kept.layout.size().height() - metrics.height());
        kept.ink = metrics.tightBoundingRect(text)
                       .translated(0, metrics.ascent())
                       .adjusted(-1, -1, 1, 1 + taller);
        found = layouts.insert(text, kept);
    }
    return *found;
}

QString KeptTextDelegate::elided(const QString& text, const QFont& font, Qt::TextElideMode mode,
                                 int width) const {
    QHash<QString, QString>& byText = m_elided.of({font, width, mode});
    auto found = byText.constFind(text);
    if (found == byText.constEnd())
        found = byText.insert(text, QFontMetrics(font).elidedText(text, mode, width));
    return *found;
}

void KeptTextDelegate::drawCheck(QPainter* painter, const QStyleOptionViewItem& check,
                                 const QRect& item, const QStyle* style) const {
    if (!item.contains(check.rect) || !drawsPixelForPixel(painter)) {
        painter->save();
        painter->setClipRect(item);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, check.widget);
        painter->restore();
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const CheckLook look{style,         check.widget,           check.state, check.rect.size(),
                         check.palette, static_cast<int>(ratio)};
    auto found = std::find_if(m_checks.begin(), m_checks.end(), [&look](const CheckPicture& each) {
        return each.look.style == look.style && each.look.widget == look.widget &&
               each.look.state == look.state && each.look.size == look.size &&
               each.look.ratio == look.ratio &&
               (each.look.palette.isCopyOf(look.palette) || each.look.palette == look.palette);
    });
    if (found == m_checks.end()) {
        if (m_checks.size() >= 16)
            m_checks.clear();
        QImage picture(check.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter box(&picture);
            box.setRenderHints(painter->renderHints());
            QStyleOptionViewItem at = check;
            at.rect.moveTopLeft(QPoint(0, 0));
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &at, &box, check.widget);
        }
        m_checks.push_back({look, picture});
        found = m_checks.end() - 1;
    }
    painter->drawImage(check.rect.topLeft(), found->image);
}

bool KeptTextDelegate::paintsPanel(const QStyleOptionViewItem& option, const QStyle* style) const {
    if (option.backgroundBrush.style() != Qt::NoBrush)
        return true;
    if (option.rect.isEmpty())
        return false;
    const Panel kind{style,
                     option.widget,
                     option.state,
                     option.features,
                     option.viewItemPosition,
                     option.rect.size(),
                     option.palette,
                     false};
    const auto same = [&kind](const Panel& panel) {
        return panel.style == kind.style && panel.widget == kind.widget &&
               panel.state == kind.state && panel.features == kind.features &&
               panel.position == kind.position && panel.size == kind.size &&
               (panel.palette.isCopyOf(kind.palette) || panel.palette == kind.palette);
    };
    const auto found = std::find_if(m_panels.begin(), m_panels.end(), same);
    if (found != m_panels.end())
        return found->painted;
    // Asked once for each kind of item: painted on a clear picture of the item's size, an
    // item of a kind the style leaves as it is, most often one not selected, leaves it clear.
    QImage picture(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter probe(&picture);
        QStyleOptionViewItem at = option;
        at.rect.moveTo(0, 0);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &at, &probe, option.widget);
    }
    Panel panel = kind;
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    panel.painted =
        std::any_of(pixels, pixels + picture.sizeInBytes() / 4, [](QRgb pixel) { return pixel; });
    // Kinds are few (states, widths); a bound for a view whose items take many sizes.
    if (m_panels.size() >= 64)
        m_panels.clear();
    m_panels.push_back(panel);
    return panel.painted;
}

KeptTextDelegate::CheckPlaces KeptTextDelegate::checkPlaces(const QStyleOptionViewItem& option,
                                                            const QStyle* style) const {
    const Geometry geometry = geometryOf(option, style);
    if (!(geometry == m_checkGeometry) || m_checkPlaces.size() >= 4096) {
        m_checkPlaces.clear();
        m_checkGeometry = geometry;
    }
    const QPoint origin = option.rect.topLeft();
    auto found = m_checkPlaces.constFind(option.text);
    if (found == m_checkPlaces.constEnd()) {
        // Measuring the text for its place is what the style's placing costs: done once a
        // text, the places kept from the item's top left.
        const QRect text =
            style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
        const QRect check =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
        found = m_checkPlaces.insert(option.text,
                                     {text.translated(-origin), check.translated(-origin)});
    }
    return {found->text.translated(origin), found->check.translated(origin)};
}

KeptTextDelegate::Geometry KeptTextDelegate::geometryOf(const QStyleOptionViewItem& option,
                                                        const QStyle* style) {
    return {style,
            option.widget,
            option.rect.size(),
            option.font,
            option.features,
            option.direction,
            option.displayAlignment,
            option.decorationAlignment,
            option.decorationPosition,
            option.decorationSize,
            option.textElideMode,
            option.showDecorationSelected};
}
