// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpaquePicture.h"

#include <numeric>

QImage opaquePicture(QImage painted) {
    // Every pixel's bits and-ed together: their alpha stays whole only where every pixel's is.
    const auto* pixels = reinterpret_cast<const QRgb*>(painted.constBits());
    const QRgb all = std::accumulate(pixels, pixels + painted.sizeInBytes() / 4, ~QRgb(0),
                                     [](QRgb so, QRgb pixel) { return so & pixel; });
    const bool covered = qAlpha(all) == 255;
    // Opaque, premultiplied pixels are the very pixels of the same colours without alpha.
    if (!covered || !painted.reinterpretAsFormat(QImage::Format_RGB32))
        return {};
    return painted;
}
