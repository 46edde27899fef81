// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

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
    // Beside the check box, where the style puts an item's text.
    const QRect text =
        checkable ? style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) : opt.rect;
    const QRect area = text.adjusted(margin, 0, -margin, 0);
    const QStaticText* layout = opt.text.isEmpty() ? nullptr : &layoutOf(opt.text, opt.font);
    if (layout && layout->size().width() > area.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (checkable) {
        // As the style draws an item's check box: within the item, never with the focus.
        QStyleOptionViewItem check = opt;
        check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
        check.state &= ~QStyle::State_HasFocus;
        check.state |= opt.checkState == Qt::Checked            ? QStyle::State_On
                       : opt.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                                : QStyle::State_Off;
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
        painter->restore();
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
    if (!layout)
        return;
    // Placed as the style places an item's text: across the whole text area by its exact
    // width, down by whole pixels.
    const QSizeF size = layout->size();
    const QRect rows = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                           QSize(area.width(), qCeil(size.height())), area);
    const Qt::Alignment across =
        QStyle::visualAlignment(opt.direction, opt.displayAlignment) & Qt::AlignHorizontal_Mask;
    const qreal left = across & Qt::AlignRight     ? area.right() + 1 - size.width()
                       : across & Qt::AlignHCenter ? area.left() + (area.width() - size.width()) / 2
                                                   : area.left();
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    painter->save();
    // Within the item, as the style keeps it: an accent above a capital stays in its row.
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(QPointF(left, rows.top()), *layout);
    painter->restore();
}

int KeptTextDelegate::textMargin(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void KeptTextDelegate::keepLayouts(const QStringList& texts, const QFont& font) const {
    for (const QString& text : texts) {
        if (!text.isEmpty())
            layoutOf(text, font);
    }
}

const QStaticText& KeptTextDelegate::layoutOf(const QString& text, const QFont& font) const {
    // The texts a view repeats are few; a bound keeps a view that shows many more (thousands
    // of names) from holding them all.
    constexpr qsizetype keptAtMost = 4096;
    if (font != m_font || m_layouts.size() >= keptAtMost) {
        m_layouts.clear();
        m_font = font;
    }
    auto found = m_layouts.find(text);
    if (found == m_layouts.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        found = m_layouts.insert(text, layout);
    }
    return *found;
}
