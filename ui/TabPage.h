// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The page of a tab control that shows a view laid out at a fixed size.
namespace TabPage {

// A page that scrolls its view when the tab control is smaller than the view, as on a screen
// smaller than the layout; where the view fits, nothing changes. It holds no view until
// setView().
QWidget* empty();
void setView(QWidget* page, QWidget* view);
// The page's view; nullptr before setView().
QWidget* view(QWidget* page);

// Puts the keyboard focus in the page's first picker box (a text box or a drop-down list in
// the Tab order), or its first Tab stop when it has no box. Moving the focus runs nothing
// and selects no text.
void focusFirstBox(QWidget* page);

} // namespace TabPage
