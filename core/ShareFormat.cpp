// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShareFormat.h"

// Works out a percentage in double, since 100.0 keeps the product from overflowing int, then
// narrows it: 1 of 3 gives "33.33333".
QString shareText(int part, int whole, const QLocale& locale) {
    if (whole == 0)
        return QStringLiteral("0");
    const float share = static_cast<float>(part * 100.0 / whole);
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(static_cast<double>(share), 'g', 7);
}
