// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <memory>

class GlyphWarmUp;
class MatchdayView;
class PlayerCareerView;
class QTabWidget;
class StandingsView;
class TeamSeasonView;
class TopScorersView;
class WindowState;
struct LeagueLocation;

// The one window: opens the league database of a folder, builds the views on the tab control
// and wires the jumps between them. The tab it opens on is built while the league is read,
// the others one at a time once the window is painted, or at once when one is opened. When the
// database cannot be read startupError() says why, and the window, whose views then hold no league,
// is not to be shown.
class FrmPelotrix : public QMainWindow {
    Q_OBJECT
public:
    // futbol.mdb of the folder, with the folder's pictures.
    explicit FrmPelotrix(const QString& folder, QWidget* parent = nullptr);
    explicit FrmPelotrix(const LeagueLocation& league, QWidget* parent = nullptr);
    ~FrmPelotrix() override;

    // Empty when start-up succeeded; else the reason, in Spanish, naming the file.
    const QString& startupError() const { return m_startupError; }

    // Builds every tab not built yet, at once.
    void buildAllViews();

    // The window's public lookups.
    QString NombredeEquipo(int CodEquipo);
    QString Incidencia(const QString& CodInci) const;
    int SumaGolJug(const QString& Tempo, const QString& Nombrejug);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTabs();
    void buildView(int tab);
    QWidget* makeView(int tab);
    void buildNextView();
    void warmGlyphs();
    void warmNextFont();
    void openTab(int tab);
    void buildSearch();

    QString m_startupError;
    std::unique_ptr<WindowState> m_state;
    QTabWidget* SSTab1 = nullptr;
    bool m_buildingRest = false;           // the tabs left are being built after the first paint
    bool m_glyphsWarmed = false;           // warmed, or being warmed, since a tab change
    std::unique_ptr<GlyphWarmUp> m_glyphs; // the fonts left to warm
    // The views that others open or fill; each once its tab is built.
    StandingsView* m_standings = nullptr;
    TeamSeasonView* m_teamSeason = nullptr;
    MatchdayView* m_matchday = nullptr;
    TopScorersView* m_topScorers = nullptr;
    PlayerCareerView* m_playerCareer = nullptr;
};
