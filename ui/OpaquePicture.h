// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A picture painted on a clear premultiplied ARGB32 image, kept only when the painting covered
// it whole: a picture with see-through pixels, laid over what is behind it, would not blend as
// the painting does. Kept as an image without alpha, its pixels as they are, so that it is drawn
// by copying them, as a pixmap made of it would be, without the copy that making the pixmap
// costs. A null image when the painting left any pixel see-through.
QImage opaquePicture(QImage painted);
