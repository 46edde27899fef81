#include "app/FrmPelotrix.h"

#include "app/WindowState.h"
#include "core/Lookups.h"
#include "data/LeagueReader.h"
#include "data/LeagueSchema.h"
#include "ui/Twips.h"
#include "views/AllTimeView.h"
#include "views/HeadToHeadView.h"
#include "views/MatchdayView.h"
#include "views/PlayerCareerView.h"
#include "views/ResultStatsView.h"
#include "views/StandingsView.h"
#include "views/TeamSeasonView.h"
#include "views/TopScorersView.h"

#include <QTabWidget>

namespace {

// The tab control's fixed size, in twips: it fits a maximized window on a 1366x768 screen.
constexpr int tabWidth = 19900;
constexpr int tabHeight = 10300;

} // namespace

FrmPelotrix::FrmPelotrix(const QString& folder, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmPelotrix"));
    setWindowTitle(QStringLiteral("El Pelotrix"));

    const QString path = folder + QStringLiteral("/futbol.mdb");
    ReadResult read = readLeagueFile(path);
    if (read.ok()) {
        const QString problem = schemaProblem(read.database);
        if (!problem.isEmpty())
            read.error = QStringLiteral("La base de datos %1 no sirve: %2.").arg(path, problem);
    }
    if (!read.ok()) {
        m_startupError = read.error;
        return;
    }
    m_state = std::make_unique<WindowState>(folder, std::move(read.database));
    buildViews();
    wireJumps();
}

FrmPelotrix::~FrmPelotrix() = default;

void FrmPelotrix::buildViews()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Twips::place(SSTab1, 0, 0, tabWidth, tabHeight);

    m_standings = new StandingsView(*m_state);
    m_teamSeason = new TeamSeasonView(*m_state);
    m_matchday = new MatchdayView(*m_state);
    m_topScorers = new TopScorersView(*m_state);
    m_resultStats = new ResultStatsView(*m_state);
    m_headToHead = new HeadToHeadView(*m_state);
    m_playerCareer = new PlayerCareerView(*m_state);
    m_allTime = new AllTimeView(*m_state);

    SSTab1->addTab(m_standings, QStringLiteral("Clasificaciones"));
    SSTab1->addTab(m_teamSeason, QStringLiteral("Partidos de Equipos"));
    SSTab1->addTab(m_matchday, QStringLiteral("Jornada"));
    SSTab1->addTab(m_topScorers, QStringLiteral("Pichichis"));
    SSTab1->addTab(m_resultStats, QStringLiteral("Estadísticas de Resultados"));
    SSTab1->addTab(m_headToHead, QStringLiteral("Historia de un Partido"));
    SSTab1->addTab(m_playerCareer, QStringLiteral("Jugadores"));
    SSTab1->addTab(m_allTime, QStringLiteral("Varios"));
    SSTab1->setCurrentIndex(1);
}

void FrmPelotrix::wireJumps()
{
    connect(m_standings, &StandingsView::teamSeasonRequested, this,
            [this](const QString& club, const QString& season) {
                SSTab1->setCurrentIndex(1);
                m_teamSeason->showFromStandings(club, season);
            });
    connect(m_teamSeason, &TeamSeasonView::matchdayRequested, this,
            [this](const QString& season, const QString& matchday) {
                SSTab1->setCurrentIndex(2);
                m_matchday->showFromTeamSeason(season, matchday);
            });
    connect(m_matchday, &MatchdayView::topScorersRequested, this,
            [this](const QString& club, const QString& season) {
                SSTab1->setCurrentIndex(3);
                m_topScorers->showFromMatchday(club, season);
            });
}

QString FrmPelotrix::NombredeEquipo(int CodEquipo)
{
    return ::NombredeEquipo(m_state->Equipos, CodEquipo);
}

QString FrmPelotrix::Incidencia(const QString& CodInci) const
{
    return ::Incidencia(CodInci);
}

int FrmPelotrix::SumaGolJug(const QString& Tempo, const QString& Nombrejug)
{
    return ::SumaGolJug(m_state->RsJugador, Tempo, Nombrejug);
}
