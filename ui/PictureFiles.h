// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PictureBox;

// Shows a picture file of the league's folder in an image (found as ModFicheros finds it), or
// clears the image when the file is not there: a club's crest (.bmp), a stadium or player photo
// (.jpg).
namespace PictureFiles {

void showBmp(PictureBox* image, const QString& folder, const QString& name);
void showJpg(PictureBox* image, const QString& folder, const QString& name);

} // namespace PictureFiles
