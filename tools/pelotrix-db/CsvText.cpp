// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pelotrix-db/CsvText.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Stateless, so that a sequence cut short at the end of the bytes is an error rather than
// kept back for bytes that never come.
bool decodes(QByteArrayView bytes, QString* text = nullptr) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (text)
        *text = std::move(decoded);
    return !decoder.hasError();
}

} // namespace

QString readCsvText(const QString& path, const QString& shownName, QString& text) {
    QFile file(path);
    // The caller's text is left untouched on a read failure, but a decoding failure further down
    // has already overwritten it, so it is usable only after an empty return.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: no se puede leer: %2").arg(shownName, file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll() has no failure value of its own: a read that breaks off returns the bytes so far,
    // and only error() tells.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("%1: no se puede leer: %2").arg(shownName, file.errorString());
    if (decodes(bytes, &text))
        return QString();
    // Name the first line that does not decode.
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at the newline byte cannot cut a character, since the bytes of a longer UTF-8
    // sequence are all above 0x7F.
    for (int i = 0; i < lines.size(); ++i) {
        if (!decodes(lines[i]))
            return QStringLiteral("%1:%2: no es texto UTF-8").arg(shownName).arg(i + 1);
    }
    return QStringLiteral("%1: no es texto UTF-8").arg(shownName);
}

QString storedTextProblem(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() == 0)
            return QStringLiteral("lleva un carácter NUL");
        if (c.unicode() == 0xFEFF)
            return QStringLiteral("lleva el carácter invisible U+FEFF");
        // QString holds UTF-16, so a character beyond the basic plane arrives as two halves: D83D
        // followed by DE00 is reported as U+1F600. A low half met first, or a high half ending the
        // text, is reported by its own value.
        if (c.isSurrogate()) {
            const char32_t code = c.isHighSurrogate() && i + 1 < text.size()
                                      ? QChar::surrogateToUcs4(c, text[i + 1])
                                      : c.unicode();
            const QString hex = QString::number(static_cast<uint>(code), 16).toUpper();
            return QStringLiteral("lleva el carácter U+%1, que la base de datos no puede "
                                  "guardar (solo caben los del plano básico de Unicode)")
                .arg(hex.rightJustified(4, u'0'));
        }
    }
    return QString();
}
