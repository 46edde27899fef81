// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <algorithm>
#include <vector>

// Values kept by their texts, for each of the few keys a view asks in (a font, a geometry):
// a list that paints its flagged rows in bold asks in two fonts by turns, and would lose what
// it keeps at each change if it kept only one. Bounds keep a view of thousands of texts, or of
// ever new keys, from holding them all.
template <class Key, class Value> class KeptByText {
public:
    QHash<QString, Value>& of(const Key& key) {
        auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                 [&key](const Kept& each) { return each.key == key; });
        if (kept == m_kept.end()) {
            if (m_kept.size() >= keysAtMost)
                m_kept.erase(m_kept.begin());
            m_kept.push_back({key, {}});
            kept = m_kept.end() - 1;
        }
        if (kept->byText.size() >= textsAtMost)
            kept->byText.clear();
        return kept->byText;
    }

private:
    static constexpr std::size_t keysAtMost = 4;
    static constexpr qsizetype textsAtMost = 4096;

    struct Kept {
        Key key;
        QHash<QString, Value> byText;
    };
    std::vector<Kept> m_kept;
};
