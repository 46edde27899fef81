#pragma once

#include <QString>

// Picture files: a club's crest (.bmp), a stadium or player photo (.jpg), each the file of
// exactly that name in the program's folder. A name holding a path separator, or one that
// is "." or "..", never matches, so nothing outside the folder is ever read; '*' and '?' are
// plain characters.
namespace ModFicheros {

// The full path of the picture file; empty when the name can never match.
QString picturePath(const QString& folder, const QString& name, const QString& extension);

// Non-zero (the length of the file name found) when the file is present, else 0.
int ExisteBmp(const QString& folder, const QString& name);
int ExisteJpg(const QString& folder, const QString& name);

} // namespace ModFicheros
