// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ResultStatsView.h"

#include "core/ClubKey.h"
#include "core/PickerSearch.h"
#include "core/PlacedSeasons.h"
#include "core/ResultSeason.h"
#include "core/ScoreTable.h"
#include "core/ShareFormat.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/DropDown.h"
#include "ui/FrameTitle.h"
#include "ui/Layout.h"
#include "ui/ListBox.h"
#include "ui/Picker.h"
#include "ui/TableExport.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace Layout;

namespace {

// Places inside Fraestad2, in twips; the table's columns and height follow the font.
constexpr int frame1Top = 350;
// Frame1 ends at 350 + 750 = 1100 twips, so the table starts 100 twips below it.
constexpr int tableTop = 1200;
constexpr int rowNumbersWidth = 450;
// Frame1 stands one frameMargin further left and Label17 one frameMargin inside it (1950 - 60 +
// 60), so the text starts exactly here. layoutTable relies on this to put the columns under their
// numbers.
constexpr int columnsLeft = 1950; // where Label17's text begins
constexpr int frameMargin = 60;
constexpr int gap = 60;

// The numbers over the columns, as laid out.
const QString columnNumbers = QStringLiteral(
    "   0      1      2      3      4      5      6      7      8      9    10     11    12 ");

// A list of the table: it holds 13 rows at most, so it never scrolls.
ListBox* tableList(QWidget* parent, const char* name, ListColour colour) {
    // Left edge, width and the zero height are only provisional: layoutTable gives each list its
    // real place once the font has been measured.
    ListBox* list = Controls::list(parent, name, {0, tableTop, rowNumbersWidth, 0}, colour);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// Where the middle of each column number of Label17 stands, in pixels from its text's start.
std::array<int, ScoreTable::size> numberCentres(const QFontMetrics& metrics) {
    // Static, so the pattern is compiled on the first call only; layoutTable calls this twice each
    // time it runs.
    static const QRegularExpression numberPattern(QStringLiteral("\\d+"));
    std::array<int, ScoreTable::size> centres{};
    int c = 0;
    for (const QRegularExpressionMatch& match : numberPattern.globalMatch(columnNumbers)) {
        // Keeps the index inside the array, should the text ever hold more numbers than the table
        // has columns.
        if (c == ScoreTable::size)
            break;
        // Measures all the text before the number rather than adding up single characters, so the
        // blanks count with whatever word spacing the font has. A number starting at 40 px and 14
        // px wide has its centre at 47.
        const int start = metrics.horizontalAdvance(columnNumbers.left(match.capturedStart()));
        centres[c++] = start + metrics.horizontalAdvance(match.captured()) / 2;
    }
    return centres;
}

// The height in pixels of a list that shows all rows of the table.
int tablePixels(ListBox* list) {
    const bool empty = list->count() == 0;
    // An empty list has no row to measure (sizeHintForRow gives -1), so a row is lent to it and
    // taken away again below. This is the case when the constructor lays out the table, before any
    // result is shown.
    if (empty)
        list->addItem(QStringLiteral("0"));
    const int row = list->sizeHintForRow(0);
    if (empty)
        list->clear();
    // The frame counts twice, above and below the rows: with rows of 17 px and a frame of 1 px, 13
    // * 17 + 2 = 223 px.
    return ScoreTable::size * row + 2 * list->frameWidth();
}

} // namespace

// layoutTable comes last because it moves the widgets that buildTable and buildTotals create, and
// walks m_totalsRows, which buildTotals fills.
ResultStatsView::ResultStatsView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPicker();
    buildTable();
    buildTotals();
    layoutTable();
}

void ResultStatsView::buildPicker() {
    Fraestad1 = Controls::frame(this, "Fraestad1", QStringLiteral("Elije Equipo y Temporada"),
                                {margin, margin, 4200, 9400});
    // The search runs on each request with the text typed, and reads the clubs from the window's
    // state at that moment.
    m_picker = new Picker(
        Fraestad1, {"TxtEquipo6", "CmdOK4", "LstEscoge4"},
        {{150, 330, 2900, boxHeight}, {3150, 310, 900, largeButtonHeight}, {150, 780, 3900, 6100}},
        [this](const QString& typed) { return PickerSearch::clubs(m_state.Equipos, typed); });
    CmbTemp5 = Controls::dropDown(Fraestad1, "CmbTemp5", QStringLiteral("CmbTemp5"),
                                  {150, 7050, 1600, boxHeight});
    Command1 = Controls::button(Fraestad1, "Command1", QStringLiteral("TODA LA TEMPORADA"),
                                {150, 7600, 3900, 450});
    CmdTodo = Controls::button(Fraestad1, "CmdTodo", QStringLiteral("TODO EL EQUIPO"),
                               {150, 8200, 3900, 450});

    connect(m_picker, &Picker::picked, this, &ResultStatsView::onClubPicked);
    // Despite its name, onOk answers the picker being emptied, not a press of its button.
    connect(m_picker, &Picker::emptied, this, &ResultStatsView::onOk);
    connect(CmbTemp5, &DropDown::clicked, this, &ResultStatsView::onSeasonPicked);
    connect(CmdTodo, &QPushButton::clicked, this, &ResultStatsView::onWholeHistory);
    connect(Command1, &QPushButton::clicked, this, &ResultStatsView::onWholeSeason);
}

void ResultStatsView::buildTable() {
    Fraestad2 = Controls::frame(this, "Fraestad2", QStringLiteral("Fraestad2"),
                                {4440, margin, 15140, 9400});
    Label26 = Controls::label(Fraestad2, "Label26", QStringLiteral("Label26"),
                              {150, tableTop, 1200, 600});
    // The label gets only the narrow strip left of the row numbers, so its two words may need two
    // lines.
    Label26->setWordWrap(true);
    Label26->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Frame1 = Controls::frame(Fraestad2, "Frame1", QStringLiteral("Frame1"),
                             {columnsLeft - frameMargin, frame1Top, 5600, 750});
    Label17 = Controls::label(Frame1, "Label17", columnNumbers, {frameMargin, 330, 5600, 300});
    LstGolfavor = tableList(Fraestad2, "LstGolfavor", ListColour::Plain);
    LstGolfavor->setBackground(QColor(0xC0, 0xC0, 0xC0));
    for (int c = 0; c < ScoreTable::size; ++c) {
        const QByteArray name = "Lst" + QByteArray::number(c);
        m_columns[c] = tableList(Fraestad2, name.constData(), ListColour::PaleYellow);
    }
    // The row numbers go first, then columns 0 to 12. The export's headings below follow the same
    // order, so a list added here needs its heading there.
    std::vector<ListBox*> table{LstGolfavor};
    table.insert(table.end(), m_columns.begin(), m_columns.end());
    ColumnTable::link(table);
    // Skipping the empty parts drops the runs of blanks, leaving 13 numbers; with "Goles" before
    // them that makes 14 headings for 14 lists.
    TableExport::columns({table}, QStringList{QStringLiteral("Goles")} +
                                      columnNumbers.split(u' ', Qt::SkipEmptyParts));
}

void ResultStatsView::buildTotals() {
    // One row of the totals: its label, its number box and, for the matches, its share box.
    auto row = [this](int index, const char* labelName, const QString& caption,
                      const char* numberName, const QString& numberText, const char* shareName,
                      const QString& shareText) {
        // The top is left at 0 throughout this row: it depends on the table's height, so
        // layoutTable sets it.
        QLabel* label =
            Controls::label(Fraestad2, labelName, caption, {columnsLeft, 0, 1100, boxHeight});
        TextBox* number = Controls::textBox(Fraestad2, numberName, numberText,
                                            {columnsLeft + 1150, 0, 1000, boxHeight});
        number->setAlignment(Qt::AlignRight);
        m_totalsRows[index] = {label, number};
        // The goal rows have no share box. The pair's type is spelled out because a bare nullptr
        // would deduce another type than the return below, and a lambda's returns must agree.
        if (!shareName)
            return std::pair<TextBox*, TextBox*>(number, nullptr);
        TextBox* share = Controls::textBox(Fraestad2, shareName, shareText,
                                           {columnsLeft + 2250, 0, 1300, boxHeight});
        share->setAlignment(Qt::AlignLeft);
        m_totalsRows[index].push_back(share);
        return std::pair(number, share);
    };
    std::tie(TxtGan5, Text1) = row(0, "Label30", QStringLiteral("Ganados"), "TxtGan5",
                                   QStringLiteral("TxtGan5"), "Text1", QStringLiteral("Text1"));
    std::tie(TxtEmp5, Text2) = row(1, "Label31", QStringLiteral("Empatados"), "TxtEmp5",
                                   QStringLiteral("TxtEmp5"), "Text2", QStringLiteral("Text2"));
    std::tie(TxtPer5, Text3) = row(2, "Label32", QStringLiteral("Perdidos"), "TxtPer5",
                                   QStringLiteral("TxtPer5"), "Text3", QStringLiteral("Text3"));
    TxtGF5 = row(3, "Label33", QStringLiteral("G.Favor"), "TxtGF5", QStringLiteral("Text4"),
                 nullptr, QString())
                 .first;
    TxtGC5 = row(4, "Label34", QStringLiteral("G.Contra"), "TxtGC5", QStringLiteral("Text5"),
                 nullptr, QString())
                 .first;
}

void ResultStatsView::layoutTable() {
    // The gaps between Label17's numbers widened until every column holds a three-digit count
    // with room to spare. Word spacing widens each run of blanks once.
    const QFontMetrics plain(font());
    // Measured with the view's own font, without the word spacing set by an earlier run, so
    // repeated font changes do not widen the gaps further and further.
    const std::array<int, ScoreTable::size> plainCentres = numberCentres(plain);
    // Starts from the width of the whole text, which no distance between two neighbouring numbers
    // can exceed.
    int narrowest = plain.horizontalAdvance(columnNumbers);
    for (int i = 1; i < ScoreTable::size; ++i)
        narrowest = std::min(narrowest, plainCentres[i] - plainCentres[i - 1]);
    QFont numbersFont;
    // If "000" takes 21 px and the closest numbers are 30 px apart, each gap grows by 21 + 16 - 30
    // = 7 px. Numbers already far enough apart give a negative result, held at 0.
    numbersFont.setWordSpacing(
        std::max(0, plain.horizontalAdvance(QStringLiteral("000")) + 16 - narrowest));
    // Only the word spacing is set on this font, so the label still inherits family and size from
    // its parents. That is why the metrics are then read back from the label and not from
    // numbersFont.
    Label17->setFont(numbersFont);
    const QFontMetrics metrics = Label17->fontMetrics();
    const int labelWidth = Twips::fromPixels(metrics.horizontalAdvance(columnNumbers)) + gap;
    Twips::setSize(Label17, labelWidth, Twips::height(Label17));
    Twips::setSize(Frame1, labelWidth + 2 * frameMargin, Twips::height(Frame1));

    // Each column list reaches halfway to its neighbours' numbers, the lists side by side.
    const std::array<int, ScoreTable::size> centres = numberCentres(metrics);
    const int origin = Twips::toPixels(columnsLeft);
    // With centres at 20, 50 and 80 px, column 1 runs from 35 to 65. The outer columns have a
    // neighbour on one side only, so that half distance is mirrored: column 0 starts at 20 - 15 =
    // 5. Neighbours share an edge, so they neither overlap nor leave a gap.
    const auto edge = [&](int i) { // left edge of column i, right edge of column i - 1
        if (i == 0)
            return centres[0] - (centres[1] - centres[0]) / 2;
        if (i == ScoreTable::size)
            return centres[i - 1] + (centres[i - 1] - centres[i - 2]) / 2;
        return (centres[i - 1] + centres[i]) / 2;
    };
    // One height for the row numbers and all columns, so that their rows stay level.
    const int height = Twips::fromPixels(tablePixels(LstGolfavor));
    for (int i = 0; i < ScoreTable::size; ++i)
        Twips::place(m_columns[i], {Twips::fromPixels(origin + edge(i)), tableTop,
                                    Twips::fromPixels(edge(i + 1) - edge(i)), height});
    // Reads back where column 0 was just placed, so this must follow the loop above.
    const int rowNumbersLeft = Twips::left(m_columns[0]) - gap - rowNumbersWidth;
    Twips::place(LstGolfavor, {rowNumbersLeft, tableTop, rowNumbersWidth, height});
    const int labelHeight = Twips::height(Label26);
    // Centred on the table's height: a table of 3300 twips and a label of 600 give 1200 + 1350 =
    // 2550. The label's right end stays two gaps short of the row numbers.
    Twips::place(Label26, {150, tableTop + (height - labelHeight) / 2,
                           rowNumbersLeft - 2 * gap - 150, labelHeight});

    const int totalsTop = tableTop + height + 300;
    // Only the tops change; left edges and widths stay as buildTotals set them.
    for (int r = 0; r < static_cast<int>(m_totalsRows.size()); ++r)
        for (QWidget* widget : m_totalsRows[r])
            Twips::setTop(widget, totalsTop + r * 450);
}

// Setting Label17's font inside layoutTable sends the font change to the label, not to this view,
// so this does not call itself again.
void ResultStatsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutTable();
}

void ResultStatsView::onClubPicked() {
    const QString name = m_picker->pickedName();
    m_state.TextoBusqueda = name;
    // Without this the seasons of the club picked before would stay above the new ones.
    CmbTemp5->clearList();
    for (const QString& season : placedSeasons(m_state.RsTemporad, name))
        CmbTemp5->addItem(season);
    CmbTemp5->setText(CmbTemp5->itemText(0));
    // Called directly so that the table shows the new club's first season at once, without a click
    // on the drop-down.
    onSeasonPicked();
}

void ResultStatsView::onSeasonPicked() {
    const QString name = m_picker->pickedName();
    m_state.EquipoElegido = name;
    const std::optional<int> season = ResultSeason::number(CmbTemp5->text());
    FrameTitle::set(Fraestad2, QStringLiteral("Resultados de ") + name +
                                   QStringLiteral(" el año ") +
                                   (season ? QString::number(*season) : QString()));
    // If the drop-down's text gives no season, this default table is shown, so counts from an
    // earlier pick do not stay under the new title.
    ScoreTable table;
    if (season)
        table = countClub(name, [&](int key) { return ResultSeason::clubFilter(key, *season); });
    // The season's filter needs the club's key, which countClub looks up, so it is passed as a
    // function and called there once the key is known.
    showTable(Mode::Club, table);
    CmdTodo->setEnabled(true);
}

void ResultStatsView::onWholeHistory() {
    // A named variable, so that it lives until the method returns and spans the whole count.
    const BusyCursor busy;
    const QString name = m_picker->pickedName();
    m_state.EquipoElegido = name;
    FrameTitle::set(Fraestad2, QStringLiteral("Resultados de ") + name +
                                   QStringLiteral(" en toda su Historia en Primera División"));
    showTable(Mode::Club, countClub(name, &LeagueConditions::matchesOfClub));
    // The whole history is already on show; onSeasonPicked enables the button again.
    CmdTodo->setEnabled(false);
}

void ResultStatsView::onWholeSeason() {
    const std::optional<int> season = ResultSeason::number(CmbTemp5->text());
    // Made from the parsed number, not copied from the drop-down, so the title and the filter name
    // the same season.
    const QString seasonText = season ? QString::number(*season) : QString();
    FrameTitle::set(Fraestad2, QStringLiteral("Resultados de la Liga el año ") + seasonText);
    ScoreTable table;
    // No matches are looked up without a season, as the filter would then be built from an empty
    // text.
    if (season)
        table =
            countLeagueResults(m_state.RsPartidos, LeagueConditions::matchesOfSeason(seasonText));
    showTable(Mode::League, table);
}

void ResultStatsView::onOk() {
    m_state.TextoBusqueda2.clear();
    CmdTodo->setEnabled(false);
    CmbTemp5->clear();
}

ScoreTable ResultStatsView::countClub(const QString& name,
                                      const std::function<Condition(int key)>& filter) {
    const std::optional<int> key = clubKeyOf(m_state.Equipos, name);
    // Returns before the filter is called, so a filter may count on getting a real club's key.
    if (!key)
        return ScoreTable();
    return countClubResults(m_state.RsPartidos, filter(*key), *key);
}

// The one place that fills the table and totals, for both modes. Rows are the goals named by
// Label26, columns those named by Frame1: a 1-2 match in league mode belongs to row 1, column 2,
// while for the club that won it it belongs to row 2, column 1.
void ResultStatsView::showTable(Mode mode, const ScoreTable& table) {
    const bool club = mode == Mode::Club;
    Label26->setText(club ? QStringLiteral("Goles Marcados") : QStringLiteral("Goles Local"));
    FrameTitle::set(Frame1,
                    club ? QStringLiteral("Goles Encajados") : QStringLiteral("Goles Visitante"));

    QStringList rowNumbers;
    for (int r = 0; r < ScoreTable::size; ++r)
        rowNumbers.append(QString::number(r));
    LstGolfavor->setCentredItems(rowNumbers);
    for (int c = 0; c < ScoreTable::size; ++c) {
        // Each list is a column of the table, so the cells are gathered downwards and set in one
        // go, replacing the old ones.
        QStringList cells;
        for (int r = 0; r < ScoreTable::size; ++r)
            cells.append(table.cellText(r, c));
        m_columns[c]->setCentredItems(cells);
    }

    TxtGan5->setText(QString::number(table.won()));
    TxtEmp5->setText(QString::number(table.drawn()));
    TxtPer5->setText(QString::number(table.lost()));
    // The three shares are all taken of the same number of matches, in the order of the number
    // boxes above.
    Text1->setText(shareText(table.won(), table.matches()));
    Text2->setText(shareText(table.drawn(), table.matches()));
    Text3->setText(shareText(table.lost(), table.matches()));
    TxtGF5->setText(QString::number(table.goalsFor()));
    TxtGC5->setText(QString::number(table.goalsAgainst()));
}
