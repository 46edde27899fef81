// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>

// Paints an item's text from a layout kept by its text, for views that show the same short
// texts over and over (scores, numbers, names): laying a text out is most of what painting
// an item costs. The item's background, check box, selection and focus are painted as the
// style paints them, and the text where the style places it; an item with an icon, a check box
// with the focus, or a text that does not fit and must be cut short, is painted the usual way.
class KeptTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Lays out texts ahead of their first paint in `font`, so that painting them finds their
    // layouts kept.
    void keepLayouts(const QStringList& texts, const QFont& font) const;

    // The space the style leaves on each side of an item's text.
    static int textMargin(const QWidget* widget);

private:
    const QStaticText& layoutOf(const QString& text, const QFont& font) const;

    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_layouts;
};
