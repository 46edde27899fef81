// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/GuiTestBase.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class QTabWidget;

// GUI tests that work the whole window rather than one control: every handler of every view
// once, or random user actions. Each act goes through the real widgets, as GuiTestBase's do.
class SessionTestBase : public GuiTestBase {
    Q_OBJECT
protected:
    // Each tab in turn, clicked on the tab bar: every text given typed into each text box and
    // drop-down text (the box emptied first, as a user would), each box clicked, the first,
    // second and last item of every list clicked, the first and last item of every drop-down
    // picked, every enabled button clicked. Returns the number of actions.
    int workEveryControl(const QStringList& typed);

    // One user action chosen by `random`: a tab clicked, a key typed or erased in a text box,
    // an item of a list clicked, an item of a drop-down picked, a button clicked; mostly on
    // the current tab, so that its lists fill and the jumps between tabs happen.
    void randomAction(QRandomGenerator& random);

    // Types the text key by key at the box's cursor; any character, not only ASCII.
    static void typeKeys(QWidget* box, const QString& text);

    // What the last action did, for a failure's message.
    const QString& lastAction() const { return m_lastAction; }

private:
    QTabWidget* tabs() const;
    void clickTab(int index);
    void replaceText(QWidget* box, const QString& text);

    QString m_lastAction;
};
