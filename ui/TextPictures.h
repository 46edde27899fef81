// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QColor>
#include <QHashFunctions>
#include <QImage>
#include <QPoint>

class QFont;
class QRectF;
class QStaticText;

// Pictures of laid out texts, each as its glyphs paint it in one colour at one fraction of a
// pixel across, kept for all the views of the program within a bound of bytes: the pictures
// used least lately are given up first. Drawing a picture costs a tenth of drawing the glyphs.
class TextPictures {
public:
    struct Key {
        quint64 layout; // which kept layout, in which font
        QRgb colour;
        int fraction; // of a pixel across, in 64ths
        int ratio;    // device pixels to a pixel
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) noexcept {
            return qHashMulti(seed, key.layout, key.colour, key.fraction, key.ratio);
        }
    };
    struct Picture {
        QPoint offset; // of the picture's top left from the whole pixel the text is placed at
        QImage image;
    };

    explicit TextPictures(qsizetype bound);

    static TextPictures& shared();

    // The picture for `key`, made when none is kept: `layout` in `font` and `colour` (the key's)
    // painted at the key's fraction, of the size of its ink. Null for a picture that would
    // take much of the bound.
    const Picture* make(const Key& key, const QStaticText& layout, const QFont& font,
                        const QColor& colour, const QRectF& ink);

    qsizetype bytes() const { return m_pictures.totalCost(); }
    qsizetype bound() const { return m_pictures.maxCost(); }
    void setBound(qsizetype bytes) { m_pictures.setMaxCost(bytes); }

    // The place a text's left edge falls at: the whole pixel and the fraction, in 64ths.
    static std::pair<int, int> placeOf(qreal left);

private:
    QCache<Key, Picture> m_pictures;
};
