// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QGroupBox;
class QString;

namespace FrameTitle {

// Gives a frame a new title, repainting only the strip above its contents where the title
// stands. A frame's whole area repainted is most of what a new title costs: its background is
// blended anew under every child and the children are painted again, though none of them
// changed. A title that comes or goes moves the frame's top line, so that repaints it all.
void set(QGroupBox* frame, const QString& title);

} // namespace FrameTitle
