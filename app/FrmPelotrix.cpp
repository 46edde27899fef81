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
#include "ui/GlyphWarmUp.h"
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
#include <QTimer>
#include <algorithm>
#include <future>
#include <utility>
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

// The tabs in their order on the tab control.
enum Tab {
    standingsTab,
    teamSeasonTab,
    matchdayTab,
    topScorersTab,
    resultStatsTab,
    headToHeadTab,
    playerCareerTab,
    allTimeTab,
    seasonTab,
    clubPathTab,
    recordsTab
};

// A control that a view has built: start-up fills some of them.
template <class T> T* viewControl(const QObject& view, const char* name) {
    T* found = view.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "FrmPelotrix", name);
    return found;
}

// Setting a drop-down's text runs none of its handlers, so the view stays empty.
void fillShowingFirst(DropDown* box, const QStringList& items) {
    for (const QString& item : items)
        box->addItem(item);
    box->setText(box->itemText(0));
}

// The characters the views' texts are made of: the league's clubs' names, and the letters,
// digits and signs of the names, scores and dates of any league in Spanish.
QString leagueCharacters(const ClubNames& clubs) {
    QString characters = QString::fromUtf8(
        " !\"#%&'()*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz"
        "ÁÉÍÓÚÜÑÇáéíóúüñçàèìòùïºª·–—…«»¿¡");
    for (const QString& name : clubs) {
        for (const QChar character : name) {
            if (!characters.contains(character))
                characters.append(character);
        }
    }
    return characters;
}

} // namespace

FrmPelotrix::FrmPelotrix(const QString& folder, QWidget* parent)
    : FrmPelotrix(LeagueLocation::inFolder(folder), parent) {}

FrmPelotrix::FrmPelotrix(const LeagueLocation& league, QWidget* parent)
    : QMainWindow(parent) {
    // The league is read, and its record sets built, on threads of their own while the tab
    // control and the first tab's view are built here: no view reads the league before it is
    // open.
    std::future<std::variant<QString, LeagueData>> reading =
        onOwnThread([path = league.database]() -> std::variant<QString, LeagueData> {
            OpenedLeague opened = openLeague(path);
            if (!opened.read.ok())
                return opened.read.error;
            return LeagueData(std::move(opened.read.database), std::move(opened.queries));
        });
    setObjectName(QStringLiteral("FrmPelotrix"));
    setWindowTitle(QStringLiteral("El Pelotrix"));
    // The icons live in the GUI library, a static one, so its resources need a nudge.
    Q_INIT_RESOURCE(resources);
    setWindowIcon(pelotrixIcon());
    setFont(captionFont());

    m_state = std::make_unique<WindowState>(league.folder);
    buildTabs();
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

void FrmPelotrix::buildAllViews() {
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        buildView(tab);
}

bool FrmPelotrix::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Once the window has been painted, the tabs not built yet are built one at a time, each
    // in a pass of its own through the event loop, so that the window answers meanwhile.
    if (event->type() == QEvent::UpdateRequest && !m_buildingRest && m_startupError.isEmpty()) {
        m_buildingRest = true;
        QTimer::singleShot(0, this, &FrmPelotrix::buildNextView);
    }
    return handled;
}

void FrmPelotrix::buildNextView() {
    for (int tab = 0; tab < SSTab1->count(); ++tab) {
        if (!TabPage::view(SSTab1->widget(tab))) {
            buildView(tab);
            QTimer::singleShot(0, this, &FrmPelotrix::buildNextView);
            return;
        }
    }
}

void FrmPelotrix::warmGlyphs() {
    if (m_glyphsWarmed || !m_startupError.isEmpty())
        return;
    m_glyphsWarmed = true;
    m_glyphs = std::make_unique<GlyphWarmUp>(*this, leagueCharacters(m_state->clubNames));
    QTimer::singleShot(0, this, &FrmPelotrix::warmNextFont);
}

void FrmPelotrix::warmNextFont() {
    if (m_glyphs && m_glyphs->warmNext())
        QTimer::singleShot(0, this, &FrmPelotrix::warmNextFont);
    else
        m_glyphs.reset();
}

void FrmPelotrix::buildTabs() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Twips::place(SSTab1, {0, 0, tabWidth, tabHeight});
    // Where no window manager maximizes the window, it still shows the whole tab control.
    resize(SSTab1->size());
    // The eight first, then the league-history tabs.
    for (const char* title : {"Clasificaciones", "Partidos de Equipos", "Jornada", "Pichichis",
                              "Estadísticas de Resultados", "Historia de un Partido", "Jugadores",
                              "Varios", "Temporada", "Trayectoria", "Récords"})
        SSTab1->addTab(TabPage::empty(), QString::fromUtf8(title));
    // The window opens on "Partidos de Equipos", whose view is built first.
    buildView(teamSeasonTab);
    SSTab1->setCurrentIndex(teamSeasonTab);
    // The first keystrokes go to the tab's first box, at start and after every tab change.
    TabPage::focusFirstBox(SSTab1->currentWidget());
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        buildView(tab);
        TabPage::focusFirstBox(SSTab1->currentWidget());
        // At the first tab change, once start-up's reading and the memory it took are over, the
        // glyphs of the views' texts are rendered, one font to a pass, so that no view's first
        // paint renders them.
        warmGlyphs();
    });
}

void FrmPelotrix::buildView(int tab) {
    QWidget* page = SSTab1->widget(tab);
    if (!page || TabPage::view(page))
        return;
    TabPage::setView(page, makeView(tab));
}

QWidget* FrmPelotrix::makeView(int tab) {
    const auto showMatchday = [this](const QString& season, const QString& matchday) {
        openTab(matchdayTab);
        m_matchday->showFromTeamSeason(season, matchday);
    };
    switch (tab) {
    case standingsTab:
        m_standings = new StandingsView(*m_state);
        fillShowingFirst(viewControl<DropDown>(*m_standings, "CmbTemp1"), leagueSeasons());
        connect(m_standings, &StandingsView::teamSeasonRequested, this,
                [this](const QString& club, const QString& season) {
                    openTab(teamSeasonTab);
                    m_teamSeason->showFromStandings(club, season);
                });
        return m_standings;
    case teamSeasonTab:
        m_teamSeason = new TeamSeasonView(*m_state);
        viewControl<TextBox>(*m_teamSeason, "TxtEquipo")->clear();
        connect(m_teamSeason, &TeamSeasonView::matchdayRequested, this, showMatchday);
        return m_teamSeason;
    case matchdayTab:
        m_matchday = new MatchdayView(*m_state);
        fillShowingFirst(viewControl<DropDown>(*m_matchday, "CmbJorn3"), startupMatchdays());
        fillShowingFirst(viewControl<DropDown>(*m_matchday, "CmbTemp3"), leagueSeasons());
        connect(m_matchday, &MatchdayView::topScorersRequested, this,
                [this](const QString& club, const QString& season) {
                    openTab(topScorersTab);
                    m_topScorers->showFromMatchday(club, season);
                });
        return m_matchday;
    case topScorersTab:
        return m_topScorers = new TopScorersView(*m_state);
    case resultStatsTab:
        return new ResultStatsView(*m_state);
    case headToHeadTab:
        return new HeadToHeadView(*m_state);
    case playerCareerTab:
        m_playerCareer = new PlayerCareerView(*m_state);
        for (const char* name : {"TxtJug7", "Text4"})
            viewControl<TextBox>(*m_playerCareer, name)->clear();
        return m_playerCareer;
    case allTimeTab:
        return new AllTimeView(*m_state);
    case seasonTab: {
        auto* season = new SeasonView(*m_state);
        connect(season, &SeasonView::matchdayRequested, this, showMatchday);
        return season;
    }
    case clubPathTab: {
        auto* clubPath = new ClubPathView(*m_state);
        connect(clubPath, &ClubPathView::matchdayRequested, this, showMatchday);
        return clubPath;
    }
    case recordsTab:
    default: {
        auto* records = new RecordsView(*m_state);
        connect(records, &RecordsView::matchdayRequested, this, showMatchday);
        return records;
    }
    }
}

void FrmPelotrix::openTab(int tab) {
    buildView(tab);
    SSTab1->setCurrentIndex(tab);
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
    // Gathering, ordering and folding the names is made on a thread of its own while the window
    // is shown; the first search waits for it if it comes sooner. The window outlives the
    // thread: the last holder of its result waits for it.
    std::shared_future<NameSearch> names =
        onOwnThread([&clubs = std::as_const(m_state->Equipos),
                     &players = std::as_const(m_state->RsJugadoreNombre)] {
            return NameSearch::ofLeague(clubs, players);
        }).share();
    auto* search = new SearchBox([names]() -> const NameSearch& { return names.get(); });
    // In the tab bar's corner every tab sees it, and the tabs' own layout stays as it is.
    SSTab1->setCornerWidget(search, Qt::TopRightCorner);
    SSTab1->setUsesScrollButtons(true);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, search, &SearchBox::activate);
    connect(search, &SearchBox::picked, this, [this](const QString& name, bool club) {
        if (club) {
            openTab(teamSeasonTab);
            m_teamSeason->pickClub(name);
        } else {
            openTab(playerCareerTab);
            m_playerCareer->pickPlayer(name);
        }
    });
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
