// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <vector>

// A header label over a row of column lists: its caption is one text whose blanks, in the
// original layout, put each word over its column. In a proportional font blanks cannot do
// that, so each word of the caption is drawn where its column begins; text() stays the
// caption as laid out.
class ColumnHeader : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Where word i of the caption begins, in twips from the label's left edge; one place
    // for each word.
    void setWordLefts(std::vector<int> lefts);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_lefts;
};
