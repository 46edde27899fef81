// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/DemoPictures.h"

#include "tools/pelotrix-db/DemoLeague.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws the demo pictures in memory with QPainter and saves them one by one. writeDemoPictures
// walks the clubs, then the players, and hands each to crest, stadium or photo, which return a
// finished QImage for save to write. It stops at the first picture that cannot be saved, leaving
// the earlier ones on disk. The target folder must exist, since nothing here creates it, and
// drawing text needs a running QGuiApplication.
const QString fontFamily = QStringLiteral("Liberation Sans");

// Up to three capitals of the name's main words: "Real Sporting de Montealto" gives "RSM".
QString initials(const QString& name) {
    QString result;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        // The split drops empty parts, so front() has a character to read even after a double
        // blank. A name without capitals gives an empty result.
        const QChar first = word.front();
        if (first.isUpper() && result.size() < 3)
            result += first;
    }
    return result;
}

QColor darker(const QColor& colour) {
    // Dividing the brightness of white by 1.6 would still leave a light grey (255 gives 159), too
    // faint for an outline, so light colours get a fixed dark grey instead.
    return colour.lightness() > 200 ? QColor(60, 60, 60) : colour.darker(160);
}

QImage crest(const DemoClub& club) {
    // A new QImage holds undefined pixels and RGB32 has no transparency, so the area around the
    // shield must be filled.
    QImage image(120, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(10, 10);
    shield.lineTo(110, 10);
    shield.lineTo(110, 70);
    shield.cubicTo(110, 105, 80, 122, 60, 132);
    shield.cubicTo(40, 122, 10, 105, 10, 70);
    shield.closeSubpath();
    painter.fillPath(shield, club.colour);
    // The clip, the missing pen and the trim brush are for the band only. Without the restore the
    // outline would lose its outer half to the clip and drawPath would fill the whole shield with
    // the trim colour.
    painter.save();
    painter.setClipPath(shield);
    painter.setPen(Qt::NoPen);
    painter.setBrush(club.trim);
    // The slanted band runs past the shield, up to y = -10, and relies on the clip to cut it to
    // shape.
    painter.drawPolygon(
        QPolygonF({QPointF(10, 40), QPointF(10, 70), QPointF(110, 20), QPointF(110, -10)}));
    painter.restore();
    painter.setPen(QPen(darker(club.colour), 4));
    painter.drawPath(shield);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(darker(club.colour), 2));
    // Centre (60, 72) and radius 30 cover the same square as the text rectangle below, so the
    // initials sit in the middle of the disc.
    painter.drawEllipse(QPointF(60, 72), 30, 30);
    QFont font(fontFamily, 17, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(30, 42, 60, 60), Qt::AlignCenter, initials(club.nombre));
    return image;
}

QImage stadium(const DemoClub& club) {
    // No fill is needed: sky, stand and grass together paint every pixel. The last grass stripe
    // runs from 105 + 7 * 12 = 189 to 201, just past the bottom edge at 200.
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(200, 225, 250));
    painter.fillRect(0, 0, 320, 70, sky);
    painter.fillRect(0, 45, 320, 60, QColor(150, 150, 155));
    // Five seat rows start at y = 50, 61, 72, 83 and 94; the even ones take the trim colour, the
    // odd ones the club's.
    for (int row = 0; row < 5; ++row)
        painter.fillRect(0, 50 + row * 11, 320, 4, row % 2 ? club.colour : club.trim);
    for (int stripe = 0; stripe < 8; ++stripe)
        painter.fillRect(0, 105 + stripe * 12, 320, 12,
                         stripe % 2 ? QColor(40, 140, 50) : QColor(55, 160, 60));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(20, 112, 280, 80);
    painter.drawLine(160, 112, 160, 192);
    painter.drawEllipse(QPointF(160, 152), 22, 16);
    // Painted after the pitch so that it dims the lines beneath it. The white pen set for those
    // lines also writes the caption.
    painter.fillRect(0, 178, 320, 22, QColor(0, 0, 0, 150));
    painter.setFont(QFont(fontFamily, 10, QFont::Bold));
    painter.drawText(QRectF(0, 178, 320, 22), Qt::AlignCenter, club.estadio);
    return image;
}

// The look depends on the index alone, which must not be negative. The remainders by 4, 5 and 3
// repeat together only after 60 players; index 7 takes background 3, shirt 2 and skin 1.
QImage photo(const DemoPhoto& player, int index) {
    static const QColor backgrounds[] = {QColor(70, 90, 120), QColor(120, 80, 60),
                                         QColor(60, 110, 80), QColor(100, 100, 110)};
    static const QColor shirts[] = {QColor(200, 16, 46), QColor(0, 82, 155), QColor(240, 240, 240),
                                    QColor(0, 122, 61), QColor(250, 200, 0)};
    static const QColor skins[] = {QColor(236, 200, 170), QColor(210, 170, 130),
                                   QColor(180, 135, 100)};
    const int width = player.wide ? 330 : 160;
    const int height = player.wide ? 240 : 200;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(backgrounds[index % 4]);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal centre = width / 2.0;
    painter.setBrush(shirts[index % 5]);
    // The shirt ends at 1.12 times the height, so its lower rounded corners fall outside the
    // picture.
    painter.drawRoundedRect(QRectF(centre - 65, height * 0.62, 130, height * 0.5), 30, 30);
    painter.setBrush(skins[index % 3]);
    painter.drawEllipse(QPointF(centre, height * 0.4), 34, 44);
    painter.setBrush(QColor(50, 35, 25));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn and fills the upper
    // half of the ellipse.
    painter.drawChord(QRectF(centre - 36, height * 0.4 - 48, 72, 60), 0, 180 * 16);
    painter.fillRect(QRectF(0, height - 24, width, 24), QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.setFont(QFont(fontFamily, 9, QFont::Bold));
    painter.drawText(QRectF(0, height - 24, width, 24), Qt::AlignCenter, player.player);
    return image;
}

// A picture file name is the name itself; one holding a separator cannot be written here.
bool writable(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/');
}

bool save(const QImage& image, const QString& path, const char* format) {
    // The format is passed in rather than taken from the file name; 90 is the quality used for
    // JPG.
    return image.save(path, format, 90);
}

} // namespace

QString writeDemoPictures(const DemoLeague& league, const QString& folder) {
    const QDir dir(folder);
    for (const DemoClub& club : league.clubs()) {
        // The tests run before any drawing, and a name that cannot be a file name is skipped
        // without counting as a failure.
        if (club.crest && writable(club.nombre) &&
            !save(crest(club), dir.filePath(club.nombre + QStringLiteral(".bmp")), "BMP"))
            return QStringLiteral("no se puede escribir el escudo de %1").arg(club.nombre);
        if (club.stadiumPhoto && writable(club.estadio) &&
            !save(stadium(club), dir.filePath(club.estadio + QStringLiteral(".jpg")), "JPG"))
            return QStringLiteral("no se puede escribir la foto de %1").arg(club.estadio);
    }
    // Counted by index because photo() picks its colours from the player's place in the list.
    for (int i = 0; i < static_cast<int>(league.photos().size()); ++i) {
        const DemoPhoto& player = league.photos()[i];
        if (writable(player.player) &&
            !save(photo(player, i), dir.filePath(player.player + QStringLiteral(".jpg")), "JPG"))
            return QStringLiteral("no se puede escribir la foto de %1").arg(player.player);
    }
    return QString();
}
