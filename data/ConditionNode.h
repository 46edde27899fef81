// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Condition.h"

// The tree of a condition: leaves test one field, And and Or join two conditions.
struct Condition::Node {
    enum class Kind { TextEquals, NumberEquals, BeginsWith, SliceNumber, SliceText, And, Or };

    Kind kind = Kind::TextEquals;
    QString field;
    QString text;
    double number = 0;
    int first = 0; // 1-based, for slices
    int last = 0;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};
