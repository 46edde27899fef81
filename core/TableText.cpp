// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TableText.h"

namespace {

// Writes rows as tab-separated text or as CSV. Both formats pass each item through the same
// clean-up before joining, so a line break is found only at the end of a row, and a CR LF pair
// inside an item becomes two blanks.
QString oneLine(QString item) {
    for (QChar& c : item) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return item;
}

QString csvItem(const QString& item) {
    QString text = oneLine(item);
    // A semicolon also brings quotes, as some locales' spreadsheets split on it.
    const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u';') ||
                        text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoted)
        return text;
    // Inner quotes are doubled before the outer pair is added, which must stay single: a"b becomes
    // "a""b".
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

namespace TableText {

QString tsv(const Rows& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList items;
        items.reserve(row.size());
        for (const QString& item : row)
            items.append(oneLine(item));
        text += items.join(u'\t') + u'\n';
    }
    return text;
}

QByteArray csv(const Rows& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList items;
        items.reserve(row.size());
        for (const QString& item : row)
            items.append(csvItem(item));
        text += items.join(u',') + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

} // namespace TableText
