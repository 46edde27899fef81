// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QWidget;

// Renders the glyphs of a window's texts off screen, font by font, so that a view's first
// paint finds them rendered and kept: rendering a glyph the first time costs many times what
// drawing it again does. Meant for idle time once the window is shown.
class GlyphWarmUp {
public:
    // The fonts of every widget of the program, each also in bold (rows marked out), drawn at
    // the window's resolution, for these characters.
    GlyphWarmUp(const QWidget& window, QString characters);

    // Renders the characters in the next font; false once every font is done.
    bool warmNext();

private:
    QString m_characters;
    QList<QFont> m_fonts;
    qreal m_pixelRatio = 1;
    int m_dotsPerMeterX = 0;
    int m_dotsPerMeterY = 0;
};
