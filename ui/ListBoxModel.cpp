// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListBoxModel.h"

#include <QBrush>
#include <QFont>

// Keeps the rows as two parallel arrays, the texts and one byte of bits per text, and answers the
// view's questions from them by row number. Changes to the rows keep both arrays the same length,
// since has() and dataOf() index them without a bounds check, and tell the view by a reset, an
// insertion or dataChanged(). A tick made in the view comes in through setData() and joins those
// made from code in setChecked(), which signals checkedChanged().
QModelIndex ListBoxModel::index(int row, int column, const QModelIndex& parent) const {
    const bool exists = row >= 0 && row < m_texts.size() && column == 0 && !parent.isValid();
    return exists ? createIndex(row, column) : QModelIndex();
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    // An index kept from before the list became shorter ends here, because dataOf() would read
    // past the arrays with it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return dataOf(index.row(), role);
}

void ListBoxModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    // The index checked once for all the roles a delegate asks of an item it paints.
    const bool valid = checkIndex(index, CheckIndexOption::IndexIsValid);
    // With an invalid index each role is still overwritten, by an empty value, so that the span
    // keeps nothing from an earlier item.
    for (QModelRoleData& roleData : roleDataSpan)
        roleData.setData(valid ? dataOf(index.row(), roleData.role()) : QVariant());
}

QVariant ListBoxModel::dataOf(int row, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return m_texts[row];
    case Qt::CheckStateRole:
        // An empty value, not Unchecked: the delegate draws a check box for any valid check state.
        if (!m_checkable)
            return {};
        return static_cast<int>(has(row, Checked) ? Qt::Checked : Qt::Unchecked);
    case Qt::ForegroundRole:
        return has(row, Flagged) ? QBrush(flaggedColour()) : QVariant();
    case Qt::FontRole:
        return has(row, Flagged) ? flaggedFont() : QVariant();
    case Qt::TextAlignmentRole:
        return has(row, Centred) ? QVariant(static_cast<int>(Qt::AlignCenter)) : QVariant();
    default:
        return {};
    }
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !m_checkable ||
        !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // Only Checked ticks the row; a partial check state unticks it.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (m_checkable)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void ListBoxModel::setTexts(const QStringList& texts, bool centred) {
    beginResetModel();
    m_texts = texts;
    // Ticks and flags go with the old texts, while m_checkable stays as it was.
    m_shown.assign(static_cast<std::size_t>(texts.size()),
                   static_cast<std::uint8_t>(centred ? Centred : 0));
    endResetModel();
}

void ListBoxModel::replaceTexts(const QStringList& texts, bool centred) {
    Q_ASSERT(texts.size() == m_texts.size());
    const auto shown = static_cast<std::uint8_t>(centred ? Centred : 0);
    for (int row = 0; row < texts.size(); ++row) {
        std::uint8_t& bits = m_shown[static_cast<std::size_t>(row)];
        // The byte counts as well as the text: a ticked row with an unchanged text has 1 where 0
        // is wanted, so it is unticked and redrawn, without checkedChanged().
        if (m_texts[row] == texts[row] && bits == shown)
            continue;
        m_texts[row] = texts[row];
        bits = shown;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }
}

void ListBoxModel::append(const QStringList& texts) {
    if (texts.isEmpty())
        return;
    const int first = static_cast<int>(m_texts.size());
    // The last row is inclusive: two texts appended to three rows insert rows 3 to 4. An empty
    // list would give a last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
    m_texts.append(texts);
    m_shown.resize(static_cast<std::size_t>(m_texts.size()), 0);
    endInsertRows();
}

void ListBoxModel::setText(int row, const QString& text) {
    if (row < 0 || row >= m_texts.size() || m_texts[row] == text)
        return;
    m_texts[row] = text;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListBoxModel::setCheckable(bool checkable) {
    if (checkable == m_checkable)
        return;
    // The ticks stay in the bytes while check boxes are off, and show again once they are back on.
    m_checkable = checkable;
    if (!m_texts.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_texts.size()) - 1),
                           {Qt::CheckStateRole});
}

bool ListBoxModel::isChecked(int row) const {
    return m_checkable && row >= 0 && row < m_texts.size() && has(row, Checked);
}

void ListBoxModel::setChecked(int row, bool checked) {
    // A row already in the wanted state signals nothing, so a handler that sets the same state
    // again does not loop.
    if (!m_checkable || row < 0 || row >= m_texts.size() || has(row, Checked) == checked)
        return;
    set(row, Checked, checked, Qt::CheckStateRole);
    Q_EMIT checkedChanged(row);
}

void ListBoxModel::setFlagged(int row) {
    set(row, Flagged, true, Qt::ForegroundRole);
}

QFont ListBoxModel::flaggedFont() {
    QFont bold;
    // Only the weight is set, so that resolving this font over the view's keeps the view's family
    // and size.
    bold.setBold(true);
    return bold;
}

QColor ListBoxModel::flaggedColour() {
    return Qt::red;
}

bool ListBoxModel::has(int row, Shown shown) const {
    return (m_shown[static_cast<std::size_t>(row)] & shown) != 0;
}

void ListBoxModel::set(int row, Shown shown, bool on, int role) {
    if (row < 0 || row >= m_texts.size() || has(row, shown) == on)
        return;
    std::uint8_t& bits = m_shown[static_cast<std::size_t>(row)];
    // The other bits are kept: unticking a ticked and flagged row takes 3 to 2.
    bits = static_cast<std::uint8_t>(on ? (bits | shown) : (bits & ~shown));
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {role});
}
