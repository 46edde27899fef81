#include "ui/ListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Paints item texts with their tabs expanded to tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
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
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected
                                              ? QPalette::HighlightedText
                                              : QPalette::Text));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text);
        painter->restore();
    }
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new TabStopDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT clicked(); });
}

QString ListBox::text() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString ListBox::itemText(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

QStringList ListBox::items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

void ListBox::selectItem(int index)
{
    setCurrentRow(index);
    Q_EMIT clicked();
}

void ListBox::setPaleYellow(bool paleYellow)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, paleYellow ? QColor(0xFF, 0xFF, 0xC0)
                                            : QWidget::palette().color(QPalette::Base));
    setPalette(pal);
}

void ListBox::setBackground(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    setPalette(pal);
}
