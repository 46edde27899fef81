// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SearchBox.h"

#include "core/NameSearch.h"
#include "ui/FoundNamesModel.h"
#include "ui/KeptTextDelegate.h"
#include "ui/TextBox.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QHBoxLayout>
#include <QListView>

namespace {

// Paints the list's rows as the completer's own delegate does, from text layouts kept by name:
// each key shows many of the names the key before showed. The row the keys are on, with the
// focus, is painted the usual way.
class CompletionDelegate : public QStyledItemDelegate {
public:
    explicit CompletionDelegate(QAbstractItemView* view)
        : QStyledItemDelegate(view)
        , m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shown = option;
        shown.showDecorationSelected = true;
        if (m_view->currentIndex() != index) {
            m_kept.paint(painter, shown, index);
            return;
        }
        shown.state |= QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    const QAbstractItemView* m_view;
    KeptTextDelegate m_kept;
};

} // namespace

SearchBox::SearchBox(Names names, QWidget* parent)
    : QWidget(parent)
    , m_names(std::move(names))
    , m_box(new TextBox(this))
    , m_shown(new FoundNamesModel(this))
    , m_completer(new QCompleter(m_shown, this)) {
    setObjectName(QStringLiteral("SearchBox"));
    m_box->setObjectName(QStringLiteral("TxtBuscar"));
    m_box->setPlaceholderText(QStringLiteral("Buscar club o jugador (Ctrl+F)"));
    m_box->setClearButtonEnabled(true);
    // Ctrl+F reaches it from every tab; Tab keeps walking the tab's own controls.
    m_box->setFocusPolicy(Qt::ClickFocus);
    m_box->setMinimumWidth(m_box->fontMetrics().horizontalAdvance(m_box->placeholderText()) + 40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->addWidget(m_box);

    // The search has ordered and filtered already: the completer only shows the list.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(16);
    // One letter lists thousands of names: rows of one height are placed without measuring
    // each of them.
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    m_completer->setPopup(list);
    // In place of the completer's own, which lays each row's text out anew at every paint.
    list->setItemDelegate(new CompletionDelegate(list));
    list->setObjectName(QStringLiteral("LstBuscar"));
    // Attached to the box but not its completer: a pick then leaves the box's text alone.
    m_completer->setWidget(m_box);
    connect(m_box, &QLineEdit::textEdited, this, &SearchBox::refill);
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &SearchBox::pick);
}

void SearchBox::activate() {
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

void SearchBox::refill(const QString& typed) {
    // In one reset, which the completer's list takes in once.
    if (typed.trimmed().isEmpty()) {
        m_shown->clear();
        return;
    }
    const NameSearch& names = m_names();
    m_shown->show(names, names.find(typed));
    m_completer->complete();
}

void SearchBox::pick(const QModelIndex& index) {
    // The completer hands over a row of its own model, which shows ours row for row.
    const auto* completions = qobject_cast<const QAbstractProxyModel*>(index.model());
    const int row = completions ? completions->mapToSource(index).row() : index.row();
    if (row < 0 || row >= m_shown->rowCount())
        return;
    const NameSearch::Found found = m_shown->found(row);
    m_box->clear();
    Q_EMIT picked(found.name, found.kind == NameSearch::Kind::Club);
}
