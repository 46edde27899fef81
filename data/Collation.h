#pragma once

#include <QString>
#include <vector>

// Spanish alphabetical comparison as a user expects a list: case is ignored, an accented
// letter stands beside its base letter (after it when the texts are otherwise equal), and
// "ñ" comes after "n". Returns <0, 0 or >0.
int compareSpanish(QStringView a, QStringView b);

// The rank of each text in that order, from 0; texts the order cannot tell apart share a rank,
// and the ranks leave no gaps. Each text's sort key is made once, however many texts there are.
std::vector<quint32> rankSpanish(const std::vector<QStringView>& texts);
