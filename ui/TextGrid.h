// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QTableWidget>
#include <functional>

// A grid of short texts, such as a season's scores. A grid repeats few texts, so each is laid
// out once and kept, and its cells are painted from that layout; the columns are fitted to
// their texts when asked, once the grid is filled, rather than measured again on each change.
// The widths of the texts and the sizes of the headers' sections are kept from one filling to
// the next, which shows mostly the same scores, names and numbers; so are the pictures of its
// scroll bars, which take a few looks over seasons of a few sizes.
class TextGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TextGrid(QWidget* parent = nullptr);

    // The cells emptied and the grid made rows x columns, each cell given the item that
    // `itemAt` makes for it (none for a null one); the headers' items stay.
    void refill(int rows, int columns,
                const std::function<QTableWidgetItem*(int row, int column)>& itemAt);

    // Each column as wide as its widest text or its header, and no narrower than the header's
    // minimum section size; the user may still widen or narrow them.
    void fitColumns();

    // Lays out and measures texts the cells may show, placed `across` their cells, ahead of
    // their first paint.
    void keepLayouts(const QStringList& texts, Qt::Alignment across);
    // Measures sections of these texts ahead, for the header of that orientation.
    void keepHeaderSizes(Qt::Orientation orientation, const QStringList& texts);

    // A rehearsal, for idle time before the grid's first filling: fills it with `fill`, lays it
    // out, has the header of that orientation keep the pictures of its sections in view, and
    // empties the grid again at once, so that nothing of it is painted. The first filling the
    // user sees then finds those pictures and the sections' sizes made. A grid with rows is
    // left as it is.
    void rehearse(const std::function<void()>& fill, Qt::Orientation header);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int widthOf(const QString& text, const QFontMetricsF& metrics);

    QHash<QString, int> m_widths; // a text's width without its margins
};
