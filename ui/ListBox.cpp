// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListBox.h"

#include "ui/KeptScrollBar.h"
#include "ui/KeptTextDelegate.h"
#include "ui/ListBoxModel.h"

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace {

// Rows of held texts laid out in each pass of the event loop: a few milliseconds' work, so that
// the window answers meanwhile.
constexpr int heldRowsPerPass = 4000;

// Paints item texts with their tabs expanded to tab stops.
// Also gives the row marked from another list of the table its highlight.
class TabStopDelegate : public KeptTextDelegate {
public:
    using KeptTextDelegate::KeptTextDelegate;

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
        // Told by the list's own text: the item's whole style is read once, where it is painted.
        const auto* list = qobject_cast<const ListBox*>(parent());
        if (!(list ? list->itemText(index.row()) : index.data().toString()).contains(u'\t')) {
            KeptTextDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect textRect =
            style ? style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) : opt.rect;
        painter->save();
        // In the list's font, whatever font the item before it left the painter in.
        painter->setFont(option.font);
        painter->setPen(opt.palette.color(
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text);
        painter->restore();
    }
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListView(parent)
    , m_model(new ListBoxModel(this)) {
    setModel(m_model);
    setItemDelegate(new TabStopDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // A list refilled is scrolled to its start: its bar shows a few looks again and again, as
    // the row counts of the seasons or clubs it lists come and go.
    constexpr std::size_t barLooks = 4;
    setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, barLooks, this));
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT clicked(); });
    connect(m_model, &ListBoxModel::checkedChanged, this, &ListBox::checkedChanged);
}

QString ListBox::text() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : itemText(selected.first().row());
}

QString ListBox::itemText(int index) const {
    return shownTexts().value(index);
}

QStringList ListBox::items() const {
    return shownTexts();
}

int ListBox::count() const {
    return static_cast<int>(shownTexts().size());
}

const QStringList& ListBox::shownTexts() const {
    static const QStringList none;
    return holding() ? none : m_model->texts();
}

void ListBox::setItems(const QStringList& texts) {
    // The texts held are most often the very list given now, shared: told apart at once.
    if (holding() && texts == m_model->texts()) {
        showHeld();
        return;
    }
    replaceItems(texts, false);
}

void ListBox::setCentredItems(const QStringList& texts) {
    replaceItems(texts, true);
}

void ListBox::holdItems(const QStringList& texts) {
    // A list that scrolls sideways takes its width from rows laid out with the bars it shows
    // them with: only a list whose horizontal bar is off, as a table's columns are, holds texts.
    if (holding() || count() > 0 || texts.isEmpty() ||
        horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return;
    m_verticalPolicyWhileHolding = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Laid out a share at a time, on the view's own timer.
    setLayoutMode(QListView::Batched);
    setBatchSize(heldRowsPerPass);
    m_model->setTexts(texts);
}

void ListBox::showHeld() {
    const Qt::ScrollBarPolicy vertical = stopHolding();
    setVerticalScrollBarPolicy(vertical);
    viewport()->update();
}

void ListBox::dropHeld() {
    if (!holding())
        return;
    const Qt::ScrollBarPolicy vertical = stopHolding();
    m_model->setTexts({});
    setVerticalScrollBarPolicy(vertical);
}

Qt::ScrollBarPolicy ListBox::stopHolding() {
    const Qt::ScrollBarPolicy vertical = *m_verticalPolicyWhileHolding;
    m_verticalPolicyWhileHolding.reset();
    // What is left to lay out is laid out in one go, on the next pass.
    setLayoutMode(QListView::SinglePass);
    return vertical;
}

ListBox::Policies ListBox::policies() const {
    return {horizontalScrollBarPolicy(),
            m_verticalPolicyWhileHolding.value_or(verticalScrollBarPolicy())};
}

void ListBox::setPolicies(Policies policies) {
    if (policies.first != Qt::ScrollBarAlwaysOff)
        dropHeld();
    setHorizontalScrollBarPolicy(policies.first);
    if (holding())
        m_verticalPolicyWhileHolding = policies.second;
    else
        setVerticalScrollBarPolicy(policies.second);
}

void ListBox::replaceItems(const QStringList& texts, bool centred) {
    dropHeld();
    // In place only where a reset would leave the list as it stands but for its texts: a list
    // refilled with another season's table keeps many of its positions and numbers.
    const int last = count() - 1;
    if (texts.size() != count() || last < 0 || selectionModel()->hasSelection() ||
        currentIndex().isValid() || m_marked.isValid() || verticalScrollBar()->value() != 0 ||
        horizontalScrollBar()->value() != 0) {
        m_model->setTexts(texts, centred);
        return;
    }
    // The list takes the size of every item from its last one: laid out again when that changes.
    const bool lastChanges =
        texts[last] != itemText(last) || itemIndex(last).data(Qt::FontRole).isValid();
    const QSize lastSize = lastChanges ? sizeHintForIndex(itemIndex(last)) : QSize();
    m_model->replaceTexts(texts, centred);
    if (lastChanges && sizeHintForIndex(itemIndex(last)) != lastSize)
        scheduleDelayedItemsLayout();
}

void ListBox::layOutAhead(const QStringList& texts) const {
    // A row is at least a line of the font tall: these are all the rows that can show.
    const qsizetype rows = viewport()->height() / std::max(1, fontMetrics().height()) + 1;
    keepLayouts(texts.mid(0, rows));
}

void ListBox::keepLayouts(const QStringList& texts, bool flagged) const {
    const auto* delegate = dynamic_cast<const KeptTextDelegate*>(itemDelegate());
    if (!delegate)
        return;
    QStringList kept = texts;
    // An item with a tab is painted without a kept layout.
    kept.removeIf([](const QString& text) { return text.contains(u'\t'); });
    // A row's font resolved over the list's, and its colour, as the delegate's style option
    // takes them.
    delegate->keepLayouts(kept, flagged ? ListBoxModel::flaggedFont().resolve(font()) : font(),
                          flagged ? ListBoxModel::flaggedColour()
                                  : KeptTextDelegate::textColour(this),
                          viewport()->devicePixelRatio(), Qt::AlignLeft);
}

void ListBox::rehearse(const QStringList& texts, int checkedRow) {
    if (count() > 0 || holding() || texts.isEmpty())
        return;
    const QSignalBlocker quiet(this);
    setItems(texts);
    setChecked(checkedRow, true);
    doItemsLayout();
    const qreal ratio = viewport()->devicePixelRatio();
    QImage page(viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(ratio);
    QScrollBar* bar = verticalScrollBar();
    for (int top = bar->minimum();; top += std::max(1, bar->pageStep())) {
        bar->setValue(top);
        viewport()->render(&page);
        if (top >= bar->maximum())
            break;
    }
    clear();
}

void ListBox::addItem(const QString& text) {
    dropHeld();
    m_model->append({text});
}

void ListBox::addItems(const QStringList& texts) {
    dropHeld();
    m_model->append(texts);
}

void ListBox::clear() {
    dropHeld();
    m_model->setTexts({});
}

void ListBox::setItemText(int index, const QString& text) {
    dropHeld();
    m_model->setText(index, text);
}

QModelIndex ListBox::itemIndex(int index) const {
    return holding() ? QModelIndex() : m_model->index(index);
}

int ListBox::currentRow() const {
    return currentIndex().row();
}

void ListBox::setCurrentRow(int index) {
    dropHeld();
    selectionModel()->setCurrentIndex(itemIndex(index), QItemSelectionModel::ClearAndSelect);
}

void ListBox::selectItem(int index) {
    setCurrentRow(index);
    Q_EMIT clicked();
}

void ListBox::setCheckable(bool checkable) {
    dropHeld();
    m_model->setCheckable(checkable);
}

bool ListBox::isChecked(int index) const {
    return m_model->isChecked(index);
}

void ListBox::setChecked(int index, bool checked) {
    dropHeld();
    m_model->setChecked(index, checked);
}

void ListBox::setItemFlagged(int index) {
    dropHeld();
    m_model->setFlagged(index);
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
    if (row >= 0)
        dropHeld();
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
    ListBox probe;
    probe.setFont(font());
    probe.setStyle(style());
    probe.addItem(QStringLiteral("Xg"));
    return probe.sizeHintForRow(0);
}

bool ListBox::viewportEvent(QEvent* event) {
    if (holding()) {
        // As an empty list: nothing on it but its background, nothing under the pointer.
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::ToolTip:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
            return true;
        default:
            return QListView::viewportEvent(event);
        }
    }
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex at = indexAt(help->pos());
    if (at.isValid() && !textFits(at)) {
        QString shown = itemText(at.row());
        shown.replace(u'\t', u' ');
        QToolTip::showText(help->globalPos(), shown, viewport(), visualRect(at));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (holding()) {
        event->ignore();
        return;
    }
    const int key = event->key();
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!acts || !currentIndex().isValid() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QListView::keyPressEvent(event);
        return;
    }
    setCurrentRow(currentRow());
    Q_EMIT clicked();
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // No held row to move to: the focus coming in makes none current.
    return holding() ? QModelIndex() : QListView::moveCursor(action, modifiers);
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // A bar would cover the one row; what does not fit shows in the tooltip.
    const bool oneRow = contentsRect().height() < 2 * fontMetrics().height();
    if (oneRow && !m_policiesBeforeOneRow) {
        m_policiesBeforeOneRow = policies();
        setPolicies({Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff});
    } else if (!oneRow && m_policiesBeforeOneRow) {
        setPolicies(*m_policiesBeforeOneRow);
        m_policiesBeforeOneRow.reset();
    }
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // Ctrl would unselect the selected item; the list keeps a selection once it has one.
    QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
    if (flags & QItemSelectionModel::Deselect)
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

bool ListBox::textFits(const QModelIndex& index) const {
    const QRect shown = visualRect(index).intersected(viewport()->rect());
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int needed =
        fontMetrics().size(Qt::TextSingleLine | Qt::TextExpandTabs, itemText(index.row())).width();
    return needed + margins <= shown.width();
}
