// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AllTimeView.h"

#include "core/AllTimeHalves.h"
#include "core/AllTimeRows.h"
#include "core/WindowState.h"
#include "ui/ColumnHeader.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/TableExport.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Layout in twips. The club column takes a 25-character name; the number columns a
// five-digit total.
constexpr std::array<int, 6> columnWidths = {700, 2700, 800, 800, 800, 700};
constexpr int columnGap = 60;
constexpr int halfGap = 600;
constexpr int marginLeft = 240;
constexpr int buttonTop = 330;
constexpr int columnsTop = 820;
constexpr int listsTop = columnsTop + Layout::headerHeight + Layout::headerGap;
// The right half's 36 rows of about 210 twips, with no scrolling.
constexpr int listsHeight = 7800;
constexpr int frameWidth = 15000;
constexpr int frameHeight = listsTop + listsHeight + 240;

} // namespace

AllTimeView::AllTimeView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    Frame8 = Controls::frame(this, "Frame8",
                             QStringLiteral("Clasificación Historica de Primera División "),
                             {Layout::margin, Layout::margin, frameWidth, frameHeight});
    Command2 = Controls::button(Frame8, "Command2", QStringLiteral("Ver"),
                                {marginLeft, buttonTop, 1100, 380});
    connect(Command2, &QPushButton::clicked, this, &AllTimeView::onShow);

    m_left = buildHalf(
        marginLeft, "LblHistorica1",
        QStringLiteral("Puesto       Equipo             Puntos       G.F.          G.C.     Tempo"),
        {"List22", "List23", "List24", "List25", "List26", "List27"});
    // The right half is measured from the left half's last list, so the left half must be built
    // first. By the widths above, that list is asked for at 6340 and is 700 wide, so it ends at
    // 7040 and the right half starts at 7640.
    const int rightLeft = Twips::left(m_left.back()) + Twips::width(m_left.back()) + halfGap;
    m_right = buildHalf(
        rightLeft, "LblHistorica2",
        QStringLiteral("Puesto        Equipo           Puntos        G.F.          G.C.     Tempo"),
        {"List28", "List29", "List30", "List31", "List32", "List33"});
    TableExport::columns({{m_left.begin(), m_left.end()}, {m_right.begin(), m_right.end()}},
                         {QStringLiteral("Puesto"), QStringLiteral("Equipo"),
                          QStringLiteral("Puntos"), QStringLiteral("G.F."), QStringLiteral("G.C."),
                          QStringLiteral("Tempo")});
}

// Taking `names` as a reference to an array of six makes the compiler reject a list of any other
// length, which matches the six entries of Columns and columnWidths.
AllTimeView::Columns AllTimeView::buildHalf(int left, const char* header, const QString& caption,
                                            const char* const (&names)[6]) {
    Columns columns{};
    std::vector<int> wordLefts;
    int columnLeft = left;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i] =
            Controls::list(Frame8, names[i], {columnLeft, listsTop, columnWidths[i], listsHeight});
        // Heading positions are relative to the label's own left edge, not the frame's: 0, 760,
        // 3520, 4380, 5240 and 6100. A changed width or gap moves the headings along with the
        // lists.
        wordLefts.push_back(columnLeft - left);
        columnLeft += columnWidths[i] + columnGap;
    }
    ColumnHeader* label = Controls::columnHeader(
        Frame8, header, caption, {left, columnsTop, columnLeft - left, Layout::headerHeight});
    label->setWordLefts(std::move(wordLefts));
    ColumnTable::link({columns.begin(), columns.end()});
    return columns;
}

void AllTimeView::onShow() {
    // The loop copies the two arrays, but they hold pointers, so the real lists are cleared.
    // Without this, a second click would append the table again below the first.
    for (const Columns& half : {m_left, m_right}) {
        for (ListBox* list : half)
            list->clear();
    }
    const std::vector<AllTimeRow> rows = allTimeRows(m_state.RsTempotot);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Row numbers count from 1 here while `rows` counts from 0, hence the + 1. A row that
        // belongs to neither half is skipped without ending the loop.
        const AllTimeHalves::Half half = AllTimeHalves::halfOfRow(static_cast<int>(n) + 1);
        if (half == AllTimeHalves::Half::None)
            continue;
        const Columns& columns = half == AllTimeHalves::Half::Left ? m_left : m_right;
        // Each row adds one item to all six lists of its half, which keeps an item's index the
        // same across the columns.
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i]->addItem(rows[n][i]);
    }
}
