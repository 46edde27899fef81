// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionFont.h"

#include <QFontDatabase>

QFont captionFont() {
    // Looked up once: the axes of every chart ask for it on each redraw.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return QFont(family, 9);
}
