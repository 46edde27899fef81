// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextBox.h"

#include <QMouseEvent>

// Emits clicked() after the base class's handling, when the left button is released inside the
// box.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
