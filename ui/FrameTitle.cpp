// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrameTitle.h"

#include <QGroupBox>

namespace FrameTitle {

void set(QGroupBox* frame, const QString& title) {
    const QString before = frame->title();
    if (before == title)
        return;
    if (before.isEmpty() || title.isEmpty() || !frame->updatesEnabled()) {
        frame->setTitle(title);
        return;
    }
    // The frame's own update covers all of it; the title's strip is updated instead.
    frame->setAttribute(Qt::WA_UpdatesDisabled, true);
    frame->setTitle(title);
    frame->setAttribute(Qt::WA_UpdatesDisabled, false);
    frame->update(0, 0, frame->width(), frame->contentsRect().top());
}

} // namespace FrameTitle
