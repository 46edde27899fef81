// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace jet {

// Copies of short texts cut from shared blocks of characters, so that one allocation serves
// many texts. Each copy counts as a holder of its block, as any QString sharing its data does:
// a block lives as long as one of its texts, and a copy that is changed detaches first.
class TextBlocks {
public:
    QString copy(QStringView text);

private:
    static constexpr qsizetype blockSize = 4096;

    QString m_block; // the block being filled, held until the next one
    qsizetype m_used = 0;
};

} // namespace jet
