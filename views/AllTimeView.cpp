#include "views/AllTimeView.h"

#include "core/AllTimeHalves.h"
#include "core/WindowState.h"
#include "ui/ColumnHeader.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/ListBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const std::array<QString, 6> fields = {QStringLiteral("puesto"), QStringLiteral("equipo"),
                                       QStringLiteral("puntos"), QStringLiteral("gf"),
                                       QStringLiteral("gc"),     QStringLiteral("temporadas")};

// Layout in twips. The club column takes a 25-character name; the number columns a
// five-digit total.
constexpr std::array<int, 6> columnWidths = {700, 2700, 800, 800, 800, 700};
constexpr int columnGap = 60;
constexpr int halfGap = 600;
constexpr int marginLeft = 240;
constexpr int buttonTop = 330;
constexpr int headerTop = 820;
constexpr int headerHeight = 240;
constexpr int listsTop = headerTop + headerHeight + 20;
// The right half's 36 rows of about 210 twips, with no scrolling.
constexpr int listsHeight = 7800;
constexpr int frameWidth = 15000;
constexpr int frameHeight = listsTop + listsHeight + 240;

} // namespace

AllTimeView::AllTimeView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    Frame8 = Controls::frame(this, "Frame8",
                             QStringLiteral("Clasificación Historica de Primera División "), 120,
                             120, frameWidth, frameHeight);
    Command2 = Controls::button(Frame8, "Command2", QStringLiteral("Ver"), marginLeft, buttonTop,
                                1100, 380);
    connect(Command2, &QPushButton::clicked, this, &AllTimeView::showTable);

    m_left = buildHalf(
        marginLeft, "LblHistorica1",
        QStringLiteral("Puesto       Equipo             Puntos       G.F.          G.C.     Tempo"),
        {"List22", "List23", "List24", "List25", "List26", "List27"});
    const int rightLeft = Twips::left(m_left.back()) + Twips::width(m_left.back()) + halfGap;
    m_right = buildHalf(
        rightLeft, "LblHistorica2",
        QStringLiteral("Puesto        Equipo           Puntos        G.F.          G.C.     Tempo"),
        {"List28", "List29", "List30", "List31", "List32", "List33"});
}

AllTimeView::Columns AllTimeView::buildHalf(int left, const char* header, const QString& caption,
                                            const char* const (&names)[6]) {
    Columns columns{};
    std::vector<int> wordLefts;
    int columnLeft = left;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i] =
            Controls::list(Frame8, names[i], columnLeft, listsTop, columnWidths[i], listsHeight);
        wordLefts.push_back(columnLeft - left);
        columnLeft += columnWidths[i] + columnGap;
    }
    ColumnHeader* label = Controls::columnHeader(Frame8, header, caption, left, headerTop,
                                                 columnLeft - left, headerHeight);
    label->setWordLefts(std::move(wordLefts));
    ColumnTable::link({columns.begin(), columns.end()});
    return columns;
}

void AllTimeView::showTable() {
    for (const Columns& half : {m_left, m_right}) {
        for (ListBox* list : half)
            list->clear();
    }
    RecordSet& RsTempotot = m_state.RsTempotot;
    RsTempotot.moveFirst();
    for (int n = 1; !RsTempotot.eof(); ++n, RsTempotot.moveNext()) {
        const AllTimeHalves::Half half = AllTimeHalves::halfOfRow(n);
        if (half == AllTimeHalves::Half::None)
            continue;
        const Columns& columns = half == AllTimeHalves::Half::Left ? m_left : m_right;
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i]->addItem(RsTempotot.field(fields[i]).toText());
    }
}
