#include "ui/PictureFiles.h"

#include "core/ModFicheros.h"
#include "ui/PictureBox.h"

namespace PictureFiles {

void showBmp(PictureBox* image, const QString& folder, const QString& name) {
    if (ModFicheros::ExisteBmp(folder, name))
        image->setPicture(ModFicheros::picturePath(folder, name, QStringLiteral(".bmp")));
    else
        image->clearPicture();
}

void showJpg(PictureBox* image, const QString& folder, const QString& name) {
    if (ModFicheros::ExisteJpg(folder, name))
        image->setPicture(ModFicheros::picturePath(folder, name, QStringLiteral(".jpg")));
    else
        image->clearPicture();
}

} // namespace PictureFiles
