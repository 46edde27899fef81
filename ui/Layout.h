// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The measures every view lays its controls out with, in twips.
namespace Layout {

// The room a view of the league-history tabs fills on its page.
constexpr int pageWidth = 19850;
constexpr int pageHeight = 9700;

// Space between a frame's edge and its controls.
constexpr int margin = 120;
// Where the first row of controls of a captioned frame stands.
constexpr int headerTop = 300;
// A label over a column list or a control; the list starts a little below it.
constexpr int headerHeight = 240;
constexpr int headerGap = 20;

// One-line controls: text boxes, drop-downs and the "Ok" beside a picker's box. Each tab keeps
// the height it was laid out with, so each height has its name.
constexpr int smallBoxHeight = 300; // the narrow pickers of "Historia" and "Jugadores"
constexpr int boxHeight = 330;
constexpr int largeBoxHeight = 345;    // "Jornada" and "Pichichis"
constexpr int largeButtonHeight = 370; // an "Ok" that stands 20 twips past its box each way

} // namespace Layout
