#pragma once

#include <QWidget>

class WindowState;

// Tab "Pichichis": a club's scorers of a season or of its whole history.
class TopScorersView : public QWidget {
    Q_OBJECT
public:
    TopScorersView(WindowState& state, QWidget* parent = nullptr);

    // Entry from the matchday view: the club picked, then the season listed.
    void showFromMatchday(const QString& club, const QString& season);

private:
    WindowState& m_state;
};
