// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureFiles.h"

#include "core/ModFicheros.h"
#include "ui/PictureBox.h"

namespace PictureFiles {

// Both functions pass the path found for a folder, name and extension to setPicture(), where an
// empty path or an undecodable file clears the image.
void showBmp(PictureBox* image, const QString& folder, const QString& name) {
    image->setPicture(ModFicheros::findPicture(folder, name, QStringLiteral(".bmp")));
}

void showJpg(PictureBox* image, const QString& folder, const QString& name) {
    image->setPicture(ModFicheros::findPicture(folder, name, QStringLiteral(".jpg")));
}

} // namespace PictureFiles
