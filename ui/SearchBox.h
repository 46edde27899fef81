// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class ListBoxModel;
class QCompleter;
class TextBox;

// One box that finds clubs and players together: every edit lists what the search gives for
// the typed text below the box; a name picked from the list (a click, or the arrow keys and
// Enter) is reported by picked() and the box empties for the next search.
class SearchBox : public QWidget {
    Q_OBJECT
public:
    struct Hit {
        QString name;
        bool club = false; // else a player
    };
    using Search = std::function<QList<Hit>(const QString& typed)>;

    SearchBox(Search search, QWidget* parent = nullptr);

    TextBox* box() const { return m_box; }
    // Focus to the box with its text selected, so typing starts a new search.
    void activate();

Q_SIGNALS:
    void picked(const QString& name, bool club);

private:
    void refill(const QString& typed);
    void pick(const QModelIndex& index);

    Search m_search;
    TextBox* m_box;
    QList<Hit> m_hits; // of the list shown, row by row
    ListBoxModel* m_shown;
    QCompleter* m_completer;
};
