// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QHeaderView>

// A header whose sections hold plain texts, each measured once and its size kept: a grid
// filled anew with the same names and numbers measures none of them again, where the view
// measures every section each time it lays the grid out. A section with an icon or a font of
// its own, or the sort indicator, is measured the usual way.
class KeptSizeHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit KeptSizeHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<QString, QSize> m_sizes;
};
