#pragma once

#include <QString>
#include <vector>

// Spanish alphabetical comparison as a user expects a list: case is ignored, an accented
// letter stands beside its base letter (after it when the texts are otherwise equal), and
// "ñ" comes after "n". Returns <0, 0 or >0.
int compareSpanish(QStringView a, QStringView b);

// Appends the sort key of a text: two keys compared element by element (a shorter key that
// is a prefix of a longer one first) order their texts as compareSpanish() does. Sorting many
// rows computes each key once instead of once per comparison.
void appendSpanishKey(QStringView text, std::vector<char32_t>& key);
