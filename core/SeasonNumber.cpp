// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SeasonNumber.h"

#include "data/Value.h"

// Reads digits up to the first other character, so "19a5" counts as 19 and "-12" as -12.
QString seasonNumberText(const QString& boxText) {
    QStringView text = QStringView(boxText).trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // A double takes long runs of digits that would overflow an int.
    double number = 0;
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
    }
    return numberText(negative ? -number : number);
}
