// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScrollArea;
class QWidget;

// The page of a tab control that shows a view laid out at a fixed size.
namespace TabPage {

// The view in a page that scrolls when the tab control is smaller than the view, as on a
// screen smaller than the layout; where the view fits, nothing changes.
QScrollArea* scrolling(QWidget* view);

// Puts the keyboard focus in the page's first picker box (a text box or a drop-down list in
// the Tab order), or its first Tab stop when it has no box. Moving the focus runs nothing
// and selects no text.
void focusFirstBox(QWidget* page);

} // namespace TabPage
