// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <cstdint>
#include <vector>

// A list box's rows: one text each, in order, and a byte of how the row is shown. Thousands of
// rows are one list of texts, with no object per row.
class ListBoxModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Without the base's checks through rowCount() and columnCount(): a list lays itself out
    // by asking for every row's index, and it holds thousands.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QStringList& texts() const { return m_texts; }
    // Every row anew, in one reset; with `centred`, each row drawn centred.
    void setTexts(const QStringList& texts, bool centred = false);
    // As many rows as there are, each row that differs changed in place: only those are drawn
    // again. Rows start unticked and unflagged, as after setTexts().
    void replaceTexts(const QStringList& texts, bool centred = false);
    void append(const QStringList& texts);
    void setText(int row, const QString& text);

    // Rows with a check box the user can tick; rows start unticked.
    void setCheckable(bool checkable);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // A row drawn in bold red, to stand out from the rest.
    void setFlagged(int row);
    // A flagged row's font, over the view's own, and its colour.
    static QFont flaggedFont();
    static QColor flaggedColour();

Q_SIGNALS:
    void checkedChanged(int row);

private:
    enum Shown : std::uint8_t { Checked = 1, Flagged = 2, Centred = 4 };
    bool has(int row, Shown shown) const;
    QVariant dataOf(int row, int role) const;
    void set(int row, Shown shown, bool on, int role);

    QStringList m_texts;
    std::vector<std::uint8_t> m_shown; // one per text
    bool m_checkable = false;
};
