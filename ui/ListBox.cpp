// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListBox.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Paints item texts with their tabs expanded to tab stops.
// Also gives the row marked from another list of the table its highlight.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* list = qobject_cast<const ListBox*>(parent());
        if (!list || index.row() != list->markedRow() || (option->state & QStyle::State_Selected))
            return;
        // Halfway between the list's background and the selection colour: plainly a row to
        // follow, plainly not the selection.
        const QColor base = option->palette.color(QPalette::Base);
        const QColor highlight = option->palette.color(QPalette::Highlight);
        option->backgroundBrush =
            QColor((base.red() + highlight.red()) / 2, (base.green() + highlight.green()) / 2,
                   (base.blue() + highlight.blue()) / 2);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        if (!text.contains(u'\t')) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect textRect =
            style ? style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) : opt.rect;
        painter->save();
        painter->setPen(opt.palette.color(
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text);
        painter->restore();
    }
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent) {
    setItemDelegate(new TabStopDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT clicked(); });
}

QString ListBox::text() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString ListBox::itemText(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

QStringList ListBox::items() const {
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

void ListBox::setItems(const QStringList& texts) {
    setUpdatesEnabled(false);
    clear();
    addItems(texts);
    setUpdatesEnabled(true);
}

void ListBox::selectItem(int index) {
    setCurrentRow(index);
    Q_EMIT clicked();
}

void ListBox::setPaleYellow(bool paleYellow) {
    if (paleYellow)
        setBackground(QColor(0xFF, 0xFF, 0xC0));
    else
        setPalette(QPalette());
}

void ListBox::setBackground(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    // A light scheme's colours: dark text, and white on blue for the selection.
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(pal);
}

int ListBox::markedRow() const {
    return m_marked.isValid() ? m_marked.row() : -1;
}

void ListBox::setMarkedRow(int row) {
    const QModelIndex index = model()->index(row, 0);
    if (index == m_marked)
        return;
    m_marked = index;
    viewport()->update();
}

bool ListBox::hasClickHandler() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ListBox::clicked));
}

int ListBox::rowHeight() const {
    // Measured on an item in this list's font and style, so it matches what the list draws.
    QListWidget probe;
    probe.setFont(font());
    probe.setStyle(style());
    probe.addItem(QStringLiteral("Xg"));
    return probe.sizeHintForRow(0);
}

bool ListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* it = itemAt(help->pos());
    if (it && !textFits(it)) {
        QString shown = it->text();
        shown.replace(u'\t', u' ');
        QToolTip::showText(help->globalPos(), shown, viewport(), visualItemRect(it));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!acts || !currentItem() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QListWidget::keyPressEvent(event);
        return;
    }
    setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
    Q_EMIT clicked();
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    // A bar would cover the one row; what does not fit shows in the tooltip.
    const bool oneRow = contentsRect().height() < 2 * fontMetrics().height();
    if (oneRow && !m_policiesBeforeOneRow) {
        m_policiesBeforeOneRow = {horizontalScrollBarPolicy(), verticalScrollBarPolicy()};
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (!oneRow && m_policiesBeforeOneRow) {
        setHorizontalScrollBarPolicy(m_policiesBeforeOneRow->first);
        setVerticalScrollBarPolicy(m_policiesBeforeOneRow->second);
        m_policiesBeforeOneRow.reset();
    }
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // Ctrl would unselect the selected item; the list keeps a selection once it has one.
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (flags & QItemSelectionModel::Deselect)
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

bool ListBox::textFits(const QListWidgetItem* item) const {
    const QRect shown = visualItemRect(item).intersected(viewport()->rect());
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int needed =
        fontMetrics().size(Qt::TextSingleLine | Qt::TextExpandTabs, item->text()).width();
    return needed + margins <= shown.width();
}
