#pragma once

#include <QString>

// Spanish alphabetical comparison as a user expects a list: case is ignored, an accented
// letter stands beside its base letter (after it when the texts are otherwise equal), and
// "ñ" comes after "n". Returns <0, 0 or >0.
int compareSpanish(QStringView a, QStringView b);
