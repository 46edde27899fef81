// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GoalText.h"

#include "data/Value.h"

namespace GoalText {

QString withSignPlace(const Value& goals) {
    // Null is dealt with before the padding, or it would show as a lone space instead of the empty
    // text.
    if (goals.isNull())
        return QString();
    const QString digits = plain(goals);
    return digits.startsWith(u'-') ? digits : u' ' + digits;
}

QString plain(const Value& goals) {
    return goals.isNull() ? QString() : numberText(goals.toNumber());
}

} // namespace GoalText
