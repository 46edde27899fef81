// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpaquePicture.h"

#include <algorithm>

QImage opaquePicture(QImage painted) {
    if (painted.format() != QImage::Format_ARGB32_Premultiplied)
        painted.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto* pixels = reinterpret_cast<const QRgb*>(painted.constBits());
    const bool covered = std::all_of(pixels, pixels + painted.sizeInBytes() / 4,
                                     [](QRgb pixel) { return qAlpha(pixel) == 255; });
    // Opaque, premultiplied pixels are the very pixels of the same colours without alpha.
    if (!covered || !painted.reinterpretAsFormat(QImage::Format_RGB32))
        return {};
    return painted;
}
