// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class FoundNamesModel;
class NameSearch;
class QCompleter;
class TextBox;

// One box that finds clubs and players together: every edit lists what the search gives for
// the typed text below the box; a name picked from the list (a click, or the arrow keys and
// Enter) is reported by picked() and the box empties for the next search.
class SearchBox : public QWidget {
    Q_OBJECT
public:
    // The names searched, waited for if they are not ready yet.
    using Names = std::function<const NameSearch&()>;

    SearchBox(Names names, QWidget* parent = nullptr);

    TextBox* box() const { return m_box; }
    // Focus to the box with its text selected, so typing starts a new search.
    void activate();

Q_SIGNALS:
    void picked(const QString& name, bool club);

private:
    void refill(const QString& typed);
    void pick(const QModelIndex& index);

    Names m_names;
    TextBox* m_box;
    FoundNamesModel* m_shown;
    QCompleter* m_completer;
};
