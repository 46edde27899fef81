#include "views/HeadToHeadView.h"

#include "core/ClubKey.h"
#include "core/FixtureHistory.h"
#include "core/GoalText.h"
#include "core/MatchKey.h"
#include "core/PickerSearch.h"
#include "core/WindowState.h"
#include "data/LeagueConditions.h"
#include "ui/BusyCursor.h"
#include "ui/ColumnTable.h"
#include "ui/Controls.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/TypeAheadPicker.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Layout in twips. The two pickers stand under the two headings of Frame2's caption.
constexpr int homeLeft = 240;
constexpr int awayLeft = 4650;
constexpr int boxWidth = 2760;
constexpr int okWidth = 500;
constexpr int pickerWidth = boxWidth + 40 + okWidth;
constexpr int boxTop = 330;
constexpr int rowHeight = 300;
constexpr int pickListTop = 690;
constexpr int pickListHeight = 1950;

// One listing row is 210 twips high; 25 of them and the list's border.
constexpr int listTop = 560;
constexpr int listHeight = 5320;
constexpr int seasonWidth = 780;
constexpr int matchdayWidth = 450;
constexpr int goalsWidth = 420;
constexpr int groupPitch = 2250;
constexpr int summaryLeft = 9500;
constexpr int summaryLabelWidth = 4200;
constexpr int summaryValueWidth = 1500;
constexpr int summaryHeight = 3900;

} // namespace

HeadToHeadView::HeadToHeadView(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state) {
    buildPickers();
    buildResult();
}

void HeadToHeadView::buildPickers() {
    const QString caption = QString(8, u' ') + QStringLiteral("Elije Equipo Local") +
                            QString(54, u' ') + QStringLiteral("Elige Equipo Visitante");
    Frame2 = Controls::frame(this, "Frame2", caption, 120, 120, awayLeft + pickerWidth + 240,
                             pickListTop + pickListHeight + 120);

    TxtEquipo7 =
        Controls::textBox(Frame2, "TxtEquipo7", QString(), homeLeft, boxTop, boxWidth, rowHeight);
    CmdOK5 = Controls::button(Frame2, "CmdOK5", QStringLiteral("Ok"), homeLeft + boxWidth + 40,
                              boxTop, okWidth, rowHeight);
    LstEscoge5 = Controls::list(Frame2, "LstEscoge5", homeLeft, pickListTop, pickerWidth,
                                pickListHeight, false);

    TxtEquipo8 =
        Controls::textBox(Frame2, "TxtEquipo8", QString(), awayLeft, boxTop, boxWidth, rowHeight);
    CmdOK6 = Controls::button(Frame2, "CmdOK6", QStringLiteral("Ok"), awayLeft + boxWidth + 40,
                              boxTop, okWidth, rowHeight);
    LstEscoge6 = Controls::list(Frame2, "LstEscoge6", awayLeft, pickListTop, pickerWidth,
                                pickListHeight, false);

    const int buttonLeft = homeLeft + pickerWidth + 100;
    const int buttonWidth = awayLeft - 100 - buttonLeft;
    CmdGenerar = Controls::button(Frame2, "CmdGenerar", QStringLiteral("Generar"), buttonLeft,
                                  pickListTop, buttonWidth, 360);
    CmdInvertir = Controls::button(Frame2, "CmdInvertir", QStringLiteral("Invertir"), buttonLeft,
                                   pickListTop + 480, buttonWidth, 360);
    CmdGenerar->setEnabled(false);
    CmdInvertir->setEnabled(false);

    // Each side leaves out the club chosen on the other side when the list is refilled.
    m_homePicker = new TypeAheadPicker(TxtEquipo7, LstEscoge5, [this](const QString& typed) {
        return PickerSearch::clubs(m_state.Equipos, typed, LstEscoge6->text());
    });
    m_awayPicker = new TypeAheadPicker(TxtEquipo8, LstEscoge6, [this](const QString& typed) {
        return PickerSearch::clubs(m_state.Equipos, typed, LstEscoge5->text());
    });

    connect(LstEscoge5, &ListBox::clicked, this, &HeadToHeadView::pickHome);
    connect(LstEscoge6, &ListBox::clicked, this, &HeadToHeadView::pickAway);
    connect(CmdGenerar, &QPushButton::clicked, this, &HeadToHeadView::generate);
    connect(CmdInvertir, &QPushButton::clicked, this, &HeadToHeadView::invert);
    connect(CmdOK5, &QPushButton::clicked, this, &HeadToHeadView::resetHome);
    connect(CmdOK6, &QPushButton::clicked, this, &HeadToHeadView::resetAway);
}

void HeadToHeadView::buildResult() {
    const int frameTop = Twips::top(Frame2) + Twips::height(Frame2) + 120;
    Frame3 = Controls::frame(this, "Frame3", QStringLiteral("Frame3"), 120, frameTop,
                             summaryLeft + summaryLabelWidth + summaryValueWidth + 400,
                             listTop + listHeight + 240);

    static constexpr const char* names[FixtureHistory::groupCount][4] = {
        {"LstTemp6", "LstJorn6", "LstCasa6", "LstFuera6"},
        {"LstTemp62", "LstJorn62", "LstCasa62", "LstFuera62"},
        {"LstTemp63", "LstJorn63", "LstCasa63", "LstFuera63"},
        {"LstTemp64", "LstJorn64", "LstCasa64", "LstFuera64"},
    };
    static constexpr const char* headings[FixtureHistory::groupCount][2] = {
        {"LblTempJorn6", "LblResultado6"},
        {"LblTempJorn62", "LblResultado62"},
        {"LblTempJorn63", "LblResultado63"},
        {"LblTempJorn64", "LblResultado64"},
    };
    const int goalsLeft = seasonWidth + matchdayWidth;
    for (int g = 0; g < FixtureHistory::groupCount; ++g) {
        const int left = 240 + g * groupPitch;
        Controls::label(Frame3, headings[g][0], QStringLiteral("Temp.      Jorn."), left, 300,
                        goalsLeft, 240);
        Controls::label(Frame3, headings[g][1], QStringLiteral("Resultado"), left + goalsLeft, 300,
                        2 * goalsWidth, 240);
        MeetingGroup& group = m_groups[g];
        group[0] = Controls::list(Frame3, names[g][0], left, listTop, seasonWidth, listHeight);
        group[1] = Controls::list(Frame3, names[g][1], left + seasonWidth, listTop, matchdayWidth,
                                  listHeight);
        group[2] =
            Controls::list(Frame3, names[g][2], left + goalsLeft, listTop, goalsWidth, listHeight);
        group[3] = Controls::list(Frame3, names[g][3], left + goalsLeft + goalsWidth, listTop,
                                  goalsWidth, listHeight);
        ColumnTable::link({group.begin(), group.end()});
    }
    LstEstad6 =
        Controls::list(Frame3, "LstEstad6", summaryLeft, listTop, summaryLabelWidth, summaryHeight);
    LstEstad62 = Controls::list(Frame3, "LstEstad62", summaryLeft + summaryLabelWidth, listTop,
                                summaryValueWidth, summaryHeight);
    ColumnTable::link({LstEstad6, LstEstad62});
}

void HeadToHeadView::pickHome() {
    m_state.LocalElegido = 1;
    runWhenBothPicked();
}

void HeadToHeadView::pickAway() {
    m_state.VisitanteElegido = 1;
    runWhenBothPicked();
}

void HeadToHeadView::runWhenBothPicked() {
    if (m_state.LocalElegido + m_state.VisitanteElegido != 2)
        return;
    CmdGenerar->setEnabled(true);
    generate();
}

void HeadToHeadView::generate() {
    showFixture(LstEscoge5->text(), LstEscoge6->text());
    CmdInvertir->setEnabled(true);
}

void HeadToHeadView::invert() {
    showFixture(LstEscoge6->text(), LstEscoge5->text());
}

void HeadToHeadView::resetHome() {
    m_state.TextoBusqueda2.clear();
    m_homePicker->reset();
    m_state.LocalElegido = 0;
    disableRuns();
}

void HeadToHeadView::resetAway() {
    m_state.TextoBusqueda3.clear();
    m_awayPicker->reset();
    m_state.VisitanteElegido = 0;
    disableRuns();
}

void HeadToHeadView::disableRuns() {
    CmdGenerar->setEnabled(false);
    CmdInvertir->setEnabled(false);
}

void HeadToHeadView::showFixture(const QString& home, const QString& away) {
    const BusyCursor busy;
    m_state.HayPartidos = 0;
    for (const MeetingGroup& group : m_groups)
        for (ListBox* list : group)
            list->clear();

    m_state.TextoBusqueda2 = home;
    const std::optional<int> homeKey = clubKeyOf(m_state.Equipos, home);
    m_state.TextoBusqueda3 = away;
    const std::optional<int> awayKey = clubKeyOf(m_state.Equipos, away);
    Frame3->setTitle(QStringLiteral("Historico del enfrentamiento ") + home +
                     QStringLiteral(" y ") + away);

    // Without a club on either side there is no fixture to walk.
    FixtureHistory history;
    if (homeKey && awayKey) {
        RecordSet& matches = m_state.RsPartidos;
        const Condition fixture = LeagueConditions::matchesOfFixture(*homeKey, *awayKey);
        int row = 1;
        for (bool found = matches.findFirst(fixture); found;
             found = matches.findNext(fixture), ++row) {
            m_state.HayPartidos = 1;
            const QString partido = matches.field(u"partido").toText();
            const Value casa = matches.field(u"casa");
            const Value fuera = matches.field(u"fuera");
            const int g = FixtureHistory::groupOfRow(row);
            if (g >= 0) {
                const MeetingGroup& group = m_groups[g];
                group[0]->addItem(partido.left(4));
                group[1]->addItem(MatchKey::matchday(partido));
                group[2]->addItem(GoalText::plain(casa));
                group[3]->addItem(GoalText::plain(fuera));
            }
            // A meeting without its score is listed but counts nowhere.
            if (casa.isNumber() && fuera.isNumber())
                history.addMeeting(static_cast<int>(casa.toNumber()),
                                   static_cast<int>(fuera.toNumber()));
        }
    }

    LstEstad6->clear();
    LstEstad62->clear();
    if (m_state.HayPartidos == 1) {
        const FixtureHistory::Summary summary =
            history.summary(m_state.TextoBusqueda2, m_state.TextoBusqueda3);
        LstEstad6->addItems(summary.labels);
        LstEstad62->addItems(summary.values);
    }
}
