// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextGrid.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QtMath>
#include <algorithm>

namespace {

// Paints a cell's text from a layout kept by its text and font, and its background, selection
// and focus as the style paints them for any item (a cell has no icon or check box).
class KeptTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(opt);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = opt.palette.color(
                opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        if (opt.text.isEmpty())
            return;
        const QStaticText& layout = layoutOf(opt.text, opt.font);
        const int margin = textMargin(widget);
        const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
        // Placed as the style places an item's text: across the whole text area by its
        // exact width, down by whole pixels.
        const QSizeF size = layout.size();
        const QRect rows = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                               QSize(area.width(), qCeil(size.height())), area);
        const Qt::Alignment across =
            QStyle::visualAlignment(opt.direction, opt.displayAlignment) & Qt::AlignHorizontal_Mask;
        const qreal left = across & Qt::AlignRight ? area.right() + 1 - size.width()
                           : across & Qt::AlignHCenter
                               ? area.left() + (area.width() - size.width()) / 2
                               : area.left();
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)
                                               ? QPalette::Normal
                                               : QPalette::Inactive;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        if (size.width() > area.width())
            painter->setClipRect(area);
        painter->drawStaticText(QPointF(left, rows.top()), layout);
        painter->restore();
    }

    // The space the style leaves on each side of an item's text.
    static int textMargin(const QWidget* widget) {
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    }

private:
    const QStaticText& layoutOf(const QString& text, const QFont& font) const {
        // A grid's texts are few; a bound keeps a grid that shows many more from holding all.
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

    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_layouts;
};

} // namespace

TextGrid::TextGrid(QWidget* parent)
    : QTableWidget(parent) {
    setItemDelegate(new KeptTextDelegate(this));
}

void TextGrid::fitColumns() {
    QHeaderView* header = horizontalHeader();
    const QFontMetricsF metrics(font());
    // The text's margins, and the grid line as the view counts it in its own fitting.
    const int margins = 2 * KeptTextDelegate::textMargin(this) + (showGrid() ? 1 : 0);
    QHash<QString, int> widths; // a grid repeats its texts: each measured once
    for (int column = 0; column < columnCount(); ++column) {
        int width = std::max(header->minimumSectionSize(), header->sectionSizeHint(column));
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem* cell = item(row, column);
            if (!cell)
                continue;
            const QString text = cell->text();
            auto measured = widths.constFind(text);
            if (measured == widths.constEnd())
                measured = widths.insert(text, qCeil(metrics.horizontalAdvance(text)) + margins);
            width = std::max(width, *measured);
        }
        header->resizeSection(column, width);
    }
}
