// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

// Two picks by turns, so that each click shows something else, as a user's click does: the
// same pick again would refill the view with what it shows, which costs far less. The other
// comes first, so that an even number of clicks ends on the heaviest, where the cases after
// it may start.
class Turns {
public:
    Turns(QString heaviest, QString other)
        : m_heaviest(std::move(heaviest))
        , m_other(std::move(other)) {}

    const QString& next() {
        m_onHeaviest = !m_onHeaviest;
        return current();
    }
    const QString& current() const { return m_onHeaviest ? m_heaviest : m_other; }

private:
    QString m_heaviest;
    QString m_other;
    bool m_onHeaviest = true;
};
