// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptSizeHeader.h"

#include <QEvent>

KeptSizeHeader::KeptSizeHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    // As a table view's own headers are.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize KeptSizeHeader::sectionSizeFromContents(int logicalIndex) const {
    const QAbstractItemModel* headers = model();
    if (!headers || isSortIndicatorShown() ||
        headers->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid() ||
        headers->headerData(logicalIndex, orientation(), Qt::FontRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString text = headers->headerData(logicalIndex, orientation()).toString();
    auto kept = m_sizes.constFind(text);
    if (kept == m_sizes.constEnd())
        kept = m_sizes.insert(text, QHeaderView::sectionSizeFromContents(logicalIndex));
    return *kept;
}

void KeptSizeHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    QHeaderView::changeEvent(event);
}
