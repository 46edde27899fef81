// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Lookups.h"

#include <array>
#include <utility>

// Turns a code into its Spanish label by going through a fixed table until an entry equals the
// whole code. A code that is not in the table gives an empty text, so a caller can't tell an
// unknown code from none by the result.
QString Incidencia(const QString& CodInci) {
    // The code is a whole text and case matters: "C" and "c" are different codes.
    static const std::array<std::pair<const char16_t*, const char16_t*>, 15> texts{{
        {u"C", u"Campeón"},
        {u"U", u"U.E.F.A."},
        {u"A", u"Ascenso de 2ª"},
        {u"D", u"Descenso a 2ª"},
        {u"1", u"Ascensor"},
        {u"c", u"Champ. League"},
        {u"I", u"UEFA (Intertoto)"},
        {u"R", u"Campeón Copa"},
        {u"r", u"Jugará Recopa"},
        {u"2", u"Doblete"},
        {u"3", u"Copa y Champions"},
        {u"4", u"Ascenso y Recopa"},
        {u"5", u"Ascenso y Copa"},
        {u"6", u"Ascenso y UEFA"},
        {u"7", u"Gana Copa y UEFA"},
    }};
    for (const auto& [code, text] : texts) {
        // The view compares without making a QString for each entry. A text of two codes such as
        // "CU" matches neither.
        if (CodInci == QStringView(code))
            return QString::fromUtf16(text);
    }
    return QString();
}
