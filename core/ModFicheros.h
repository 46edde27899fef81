// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Picture files: a club's crest (.bmp), a stadium or player photo (.jpg), named after the
// club, stadium or player in the league's folder. The file of exactly that name comes first;
// when there is none, the one file of the folder whose name differs from it only in case
// (pictures copied from a file system that ignores case), and none when two or more do. A
// name holding a path separator, or one that is "." or "..", never matches, so nothing
// outside the folder is ever read; '*' and '?' are plain characters.
namespace ModFicheros {

// The full path of the exactly named picture file; empty when the name can never match.
QString picturePath(const QString& folder, const QString& name, const QString& extension);

// The full path of the picture file found as above; empty when there is none.
QString findPicture(const QString& folder, const QString& name, const QString& extension);

// Non-zero (the length of the file name found) when the file is present, else 0.
int ExisteBmp(const QString& folder, const QString& name);
int ExisteJpg(const QString& folder, const QString& name);

} // namespace ModFicheros
