// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmPelotrix.h"

#include "core/LeagueData.h"
#include "core/LeagueLocation.h"
#include "core/LeagueSeasons.h"
#include "core/Lookups.h"
#include "core/NameSearch.h"
#include "core/WindowState.h"
#include "data/LeagueOpening.h"
#include "data/OwnThread.h"
#include "ui/CaptionFont.h"
#include "ui/DropDown.h"
#include "ui/SearchBox.h"
#include "ui/TabPage.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "views/AllTimeView.h"
#include "views/ClubPathView.h"
#include "views/HeadToHeadView.h"
#include "views/MatchdayView.h"
#include "views/PlayerCareerView.h"
#include "views/RecordsView.h"
#include "views/ResultStatsView.h"
#include "views/SeasonView.h"
#include "views/StandingsView.h"
#include "views/TeamSeasonView.h"
#include "views/TopScorersView.h"

#include <QIcon>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>
#include <future>
#include <variant>

namespace {

// The tab control's fixed size, in twips: it fits a maximized window on a 1366x768 screen.
constexpr int tabWidth = 19900;
constexpr int tabHeight = 10300;

QIcon pelotrixIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/pelotrix-%1.png").arg(size), QSize(size, size));
    return icon;
}

// A control that a view has built: start-up fills some of them.
template <class T> T* viewControl(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "FrmPelotrix", name);
    return found;
}

} // namespace

FrmPelotrix::FrmPelotrix(const QString& folder, QWidget* parent)
    : FrmPelotrix(LeagueLocation::inFolder(folder), parent) {}

FrmPelotrix::FrmPelotrix(const LeagueLocation& league, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmPelotrix"));
    setWindowTitle(QStringLiteral("El Pelotrix"));
    // The icons live in the GUI library, a static one, so its resources need a nudge.
    Q_INIT_RESOURCE(resources);
    setWindowIcon(pelotrixIcon());
    setFont(captionFont());

    // The league is read, and its record sets built, on threads of their own while the
    // widgets are built here: no view reads the league before it is open.
    std::future<std::variant<QString, LeagueData>> reading =
        onOwnThread([path = league.database]() -> std::variant<QString, LeagueData> {
            OpenedLeague opened = openLeague(path);
            if (!opened.read.ok())
                return opened.read.error;
            return LeagueData(std::move(opened.read.database), std::move(opened.queries));
        });
    m_state = std::make_unique<WindowState>(league.folder);
    buildViews();
    wireJumps();
    fillStartupLists();
    std::variant<QString, LeagueData> read = reading.get();
    if (const QString* error = std::get_if<QString>(&read)) {
        m_startupError = *error;
        return;
    }
    m_state->open(std::get<LeagueData>(std::move(read)));
    buildSearch();
}

FrmPelotrix::~FrmPelotrix() {
    // The views read the state as long as they live, so they go first; the tabs going with
    // them are no tab change.
    if (SSTab1)
        SSTab1->disconnect(this);
    delete centralWidget();
}

void FrmPelotrix::buildViews() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Twips::place(SSTab1, {0, 0, tabWidth, tabHeight});
    // Where no window manager maximizes the window, it still shows the whole tab control.
    resize(SSTab1->size());

    m_standings = new StandingsView(*m_state);
    m_teamSeason = new TeamSeasonView(*m_state);
    m_matchday = new MatchdayView(*m_state);
    m_topScorers = new TopScorersView(*m_state);
    m_resultStats = new ResultStatsView(*m_state);
    m_headToHead = new HeadToHeadView(*m_state);
    m_playerCareer = new PlayerCareerView(*m_state);
    m_allTime = new AllTimeView(*m_state);

    SSTab1->addTab(TabPage::scrolling(m_standings), QStringLiteral("Clasificaciones"));
    SSTab1->addTab(TabPage::scrolling(m_teamSeason), QStringLiteral("Partidos de Equipos"));
    SSTab1->addTab(TabPage::scrolling(m_matchday), QStringLiteral("Jornada"));
    SSTab1->addTab(TabPage::scrolling(m_topScorers), QStringLiteral("Pichichis"));
    SSTab1->addTab(TabPage::scrolling(m_resultStats), QStringLiteral("Estadísticas de Resultados"));
    SSTab1->addTab(TabPage::scrolling(m_headToHead), QStringLiteral("Historia de un Partido"));
    SSTab1->addTab(TabPage::scrolling(m_playerCareer), QStringLiteral("Jugadores"));
    SSTab1->addTab(TabPage::scrolling(m_allTime), QStringLiteral("Varios"));
    // The league-history tabs follow the eight.
    m_season = new SeasonView(*m_state);
    m_clubPath = new ClubPathView(*m_state);
    m_records = new RecordsView(*m_state);
    SSTab1->addTab(TabPage::scrolling(m_season), QStringLiteral("Temporada"));
    SSTab1->addTab(TabPage::scrolling(m_clubPath), QStringLiteral("Trayectoria"));
    SSTab1->addTab(TabPage::scrolling(m_records), QStringLiteral("Récords"));
    SSTab1->setCurrentIndex(1);
    // The first keystrokes go to the tab's first box, at start and after every tab change.
    TabPage::focusFirstBox(SSTab1->currentWidget());
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this] { TabPage::focusFirstBox(SSTab1->currentWidget()); });
}

void FrmPelotrix::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // On a screen smaller than the layout the tab control shrinks to the window, and its
    // pages scroll; it never grows beyond its laid-out size.
    if (SSTab1)
        SSTab1->resize(std::min(Twips::toPixels(tabWidth), centralWidget()->width()),
                       std::min(Twips::toPixels(tabHeight), centralWidget()->height()));
}

void FrmPelotrix::buildSearch() {
    // Ordering and folding the names is made on a thread of its own while the window is built
    // and shown; the first search waits for it if it comes sooner.
    std::shared_future<NameSearch> names =
        onOwnThread([found = NameSearch::namesOfLeague(m_state->Equipos,
                                                       m_state->RsJugadoreNombre)]() mutable {
            return NameSearch(std::move(found));
        }).share();
    auto* search = new SearchBox([names](const QString& typed) {
        QList<SearchBox::Hit> hits;
        for (const NameSearch::Found& found : names.get().find(typed))
            hits.append({found.name, found.kind == NameSearch::Kind::Club});
        return hits;
    });
    // In the tab bar's corner every tab sees it, and the tabs' own layout stays as it is.
    SSTab1->setCornerWidget(search, Qt::TopRightCorner);
    SSTab1->setUsesScrollButtons(true);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, search, &SearchBox::activate);
    connect(search, &SearchBox::picked, this, [this](const QString& name, bool club) {
        if (club) {
            SSTab1->setCurrentIndex(1);
            m_teamSeason->pickClub(name);
        } else {
            SSTab1->setCurrentIndex(6);
            m_playerCareer->pickPlayer(name);
        }
    });
}

void FrmPelotrix::wireJumps() {
    connect(m_standings, &StandingsView::teamSeasonRequested, this,
            [this](const QString& club, const QString& season) {
                SSTab1->setCurrentIndex(1);
                m_teamSeason->showFromStandings(club, season);
            });
    const auto showMatchday = [this](const QString& season, const QString& matchday) {
        SSTab1->setCurrentIndex(2);
        m_matchday->showFromTeamSeason(season, matchday);
    };
    connect(m_teamSeason, &TeamSeasonView::matchdayRequested, this, showMatchday);
    connect(m_season, &SeasonView::matchdayRequested, this, showMatchday);
    connect(m_clubPath, &ClubPathView::matchdayRequested, this, showMatchday);
    connect(m_records, &RecordsView::matchdayRequested, this, showMatchday);
    connect(m_matchday, &MatchdayView::topScorersRequested, this,
            [this](const QString& club, const QString& season) {
                SSTab1->setCurrentIndex(3);
                m_topScorers->showFromMatchday(club, season);
            });
}

void FrmPelotrix::fillStartupLists() {
    // Setting a drop-down's text runs none of its handlers, so every view stays empty.
    auto* CmbJorn3 = viewControl<DropDown>(*this, "CmbJorn3");
    for (const QString& matchday : startupMatchdays())
        CmbJorn3->addItem(matchday);
    CmbJorn3->setText(CmbJorn3->itemText(0));

    auto* CmbTemp1 = viewControl<DropDown>(*this, "CmbTemp1");
    auto* CmbTemp3 = viewControl<DropDown>(*this, "CmbTemp3");
    for (const QString& season : leagueSeasons()) {
        CmbTemp1->addItem(season);
        CmbTemp3->addItem(season);
    }
    CmbTemp1->setText(CmbTemp1->itemText(0));
    CmbTemp3->setText(CmbTemp3->itemText(0));

    for (const char* name : {"TxtEquipo", "TxtJug7", "Text4"})
        viewControl<TextBox>(*this, name)->clear();
}

QString FrmPelotrix::NombredeEquipo(int CodEquipo) {
    return ::NombredeEquipo(m_state->Equipos, CodEquipo);
}

QString FrmPelotrix::Incidencia(const QString& CodInci) const {
    return ::Incidencia(CodInci);
}

int FrmPelotrix::SumaGolJug(const QString& Tempo, const QString& Nombrejug) {
    return ::SumaGolJug(m_state->RsJugador, Tempo, Nombrejug);
}
